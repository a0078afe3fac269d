#include "QEV/UI/Dialog/Focus/FocusCelebrationDialog.h"

#include "Platform/Scene/Text/Labels.h"
#include "QEV/Manager/DataManager.h"

namespace Velmora::QEV::UI::Dialog {

using Common::Model::Pillar;
using Model::AnswerType;

namespace {

Model::FocusReportResponse SampleReports()
{
    Model::FocusReport current;
    current.Title = "Independence";
    current.TemporalDescription = "August";
    current.Description = "Lorem epsum.........................";
    current.Pillar = Model::FocusPillar{Pillar::Physical, "Character"};
    current.HomeworkRanking = 10;
    Model::FocusReport previous = current;

    const QString summary
        = "This month we focused on Public Speaking, helping your kid gain confidence and independence";
    const QStringList answers{"Not so well", "Okay", "Good", "Great"};
    const std::array previousReps{3, 0, 0, 5};
    current.ClassReports.assign(2, Model::ClassSurveyReport{summary, {}});
    previous.ClassReports.resize(1);
    for (int week = 1; week <= 4; ++week) {
        current.HomeworkReports.push_back({week, std::nullopt, 7});
        previous.HomeworkReports.push_back({week, previousReps[week - 1], 7});
        current.ClassReports[0].UserAnswers.push_back({week, AnswerType::None, {}, 0});
        current.ClassReports[1].UserAnswers.push_back({week, AnswerType::String, {answers[week - 1]}, 0});
        previous.ClassReports[0].UserAnswers.push_back({1, AnswerType::String, {answers[0]}, 0});
    }
    return {current, previous};
}

} // namespace

void FocusCelebrationDialog::Init(const Model::FocusReportResponse&)
{
    if (const auto kid = Manager::DataManager::SelectedKid())
        m_avatar->SetImageFromKid(kid);

    const Model::FocusReportResponse reports = SampleReports();
    const Model::FocusReport& report = *reports.CurrentReport;
    const Util::PillarColorSet& colors = *Util::ColorUtil::GetFocusColorSetFromPillar(report.Pillar->Type);
    SetPillarBadge(report.Pillar->Type);
    m_temporalDesc = Labels::Isolate(report.TemporalDescription) + " Completed!";
    m_pillarColor = colors.Primary;
    m_feedContainer->InitFeeds();
    m_itemSelector->InitItems({}, 0);
    m_homeworkReportWidget->Init(report.TemporalDescription, report.HomeworkRanking, report.HomeworkReports,
                                 reports.PreviousReport->HomeworkReports, colors);
    m_classReportWidget->Init(report.TemporalDescription, report.ClassReports, colors);
    m_completionCard->Init(report.Title, report.HomeworkRanking, colors);
}

void FocusCelebrationDialog::SetPillarBadge(Pillar pillar)
{
    m_badgeIcon = m_badges.value(int(pillar));
}

void FocusCelebrationDialog::DoShow()
{
    m_fadeIn->FadeInContent(false);
    TweenProfile();
    m_slideInWidget->SlideLayoutsUp();
}

void FocusCelebrationDialog::TweenProfile()
{
    m_profileSeq.Kill();
    m_profileSeq
        = Tweens::Sequence(this)
              .Insert(0, Tweens::Number(this, 0, 1, m_fillDuration, [this](double fill) { m_profileFill = fill; }))
              .Insert(0, Tweens::Scale(m_profile, 1, m_profileScaleDuration).From(0.5).SetEase(QEasingCurve::OutBack))
              .Insert(0.75 * m_fillDuration,
                      Tweens::Scale(m_pillarBadge, 1, m_badgeScaleDuration).From(0.0).SetEase(QEasingCurve::OutBack))
              .SetDelay(m_profileSequenceDelay);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_FocusCelebrationDialog.cpp"
