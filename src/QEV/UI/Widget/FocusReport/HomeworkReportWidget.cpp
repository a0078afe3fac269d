/*
 * Turns a month of weekly homework reports, and the month before it, into cards, a bar chart and a
 * line graph. The widget's `Init` is the entry point: it works out the total and average cards
 * first, then hands the same current list to the bar card and the graph card. An empty current
 * list stops it after the period text, which is what lets the later steps divide by the number of
 * weeks.
 */
#include "QEV/UI/Widget/FocusReport/HomeworkReportWidget.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Templates.h"
#include "QEV/UI/Widget/FocusReport/TrackingBar.h"

namespace Velmora::QEV::UI::Widget {

namespace {

qint64 TotalOf(const HomeworkReports& reports)
{
    // Summed in 64 bits, because the percentages later multiply this total by 100 and by a number
    // of weeks.
    qint64 total = 0;
    for (const Model::HomeworkReport& report : reports)
        total += report.RepsCompletedNonNullable();
    return total;
}

bool NothingLogged(const HomeworkReports& reports)
{
    // A week logged as zero still counts as an answer; only weeks without a value count as
    // unlogged.
    return std::ranges::none_of(reports, [](const auto& report) { return report.RepsCompleted.has_value(); });
}

/// In whole numbers, so that 6 after 5 is 20 and not 19.99.
qint64 PercentChange(qint64 now, qint64 before)
{
    // Multiplying before dividing matters: 6 after 5 gives 100 / 5 = 20, while 1 / 5 first would
    // give 0. The result is cut towards zero, so 5 after 6 is -16. `before` must not be zero.
    return (now - before) * 100 / before;
}

} // namespace

void ValuePercentChangeCard::Init(double figure, double percentChange, const QString& descriptionText)
{
    m_value = Format("{0}", figure);
    m_percentage = Format("{0}%", std::abs(percentChange));
    // The text has lost its sign, so this flag alone carries the direction: -16 shows as "16%"
    // with the flag false. No change is not an increase.
    m_isIncrease = percentChange > 0;
    m_description = descriptionText;
}

void HomeworkPracticeBarCard::Init(const HomeworkReports& reports)
{
    if (reports.empty())
        return;
    // Bars from an earlier call go first, or the weeks would pile up.
    Common::Util::TransformExtensions::DestroyAllChildren(m_trackingBarContainer);
    for (const Model::HomeworkReport& report : reports) {
        Instantiate<TrackingBar>(m_trackingBarPrefab, m_trackingBarContainer)
            ->Init(report.RepsRequested, report.RepsCompletedNonNullable(), Format("Week {0}", report.WeekIndex));
    }
    m_noAnswers = NothingLogged(reports);
    m_totalRepText = Format("Total: {0}", TotalOf(reports));
}

void HomeworkReportGraphCard::Init(const HomeworkReports& reports, const QString& header, const QString& footer,
                                   const Util::PillarColorSet& colors)
{
    m_headerText = header;
    m_footerText = footer;
    SetupGraph(reports);
    m_pointColor = colors.Primary;
    m_lineColor = colors.Secondary;
}

void HomeworkReportGraphCard::SetupGraph(const HomeworkReports& reports)
{
    if (reports.empty())
        return;
    QVariantList weeks;
    // Starting at 1 keeps the height of the graph above zero when nothing was requested or done.
    int most = 1;
    for (const Model::HomeworkReport& report : reports) {
        weeks.append(QPointF(report.WeekIndex, report.RepsCompletedNonNullable()));
        // Requested practices count too, so the axis reaches the goal: 3 done of 5 requested gives
        // 5.
        most = std::max({most, report.RepsCompletedNonNullable(), report.RepsRequested});
    }
    m_viewSize = QSizeF(double(reports.size()), most);
    m_points = weeks;
    m_noAnswers = NothingLogged(reports);
}

void HomeworkReportWidget::Init(const QString& temporalText, int ranking, const HomeworkReports& current,
                                const HomeworkReports& previous, const Util::PillarColorSet& colors)
{
    m_temporalDesc = temporalText;
    if (current.empty())
        return;
    m_homeworkRankingCardText = Format("Well done! You ranked in the top {0}% of all participating members!", ranking);
    SetupPercentageCards(current, previous);
    m_homeworkBarCard->Init(current);
    m_graphCard->Init(current, "Your weekly Practice Logs", "Weeks", colors);
}

void HomeworkReportWidget::SetupPercentageCards(const HomeworkReports& current, const HomeworkReports& previous)
{
    const qint64 sum = TotalOf(current);
    // Whole practices: 30 over 4 weeks shows as 7.
    const qint64 average = sum / std::ssize(current);
    // These stand when there is no earlier month to compare with.
    qint64 totalChange = 100;
    qint64 averageChange = 100;
    if (!previous.empty()) {
        // This becomes the divisor, so a total of zero is replaced. With 12 practices now, 12
        // stands in and the change shown is 0.
        const qint64 before = TotalOf(previous) != 0 ? TotalOf(previous) : std::max<qint64>(sum, 1);
        totalChange = PercentChange(sum, before);
        // Compares the averages without rounding them first. 30 in 4 weeks after 25 in 5 is 150
        // against 100, so 50; the rounded averages 7 and 5 would give 40.
        averageChange = PercentChange(sum * std::ssize(previous), before * std::ssize(current));
    }
    m_totalPracticesCard->Init(double(sum), double(totalChange), "Number of practices logged this month");
    m_meanPracticesPerWeekCard->Init(double(average), double(averageChange),
                                     "Average number of practices logged a week");
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_HomeworkReportWidget.cpp"
