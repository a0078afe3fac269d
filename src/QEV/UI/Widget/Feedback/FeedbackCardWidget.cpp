/*
 * Leads the parent through three layouts: picking stars, a form with chips and comments, and a
 * thank-you. SetLayout derives from the layout which elements are shown, and the fades carry that
 * out. Button_Submit shows the thanks before the gateway has answered; if sending fails, the card
 * goes back to the form and an error dialog appears. The star count is not stored separately but
 * read from the stars whenever it is needed.
 */
#include "QEV/UI/Widget/Feedback/FeedbackCardWidget.h"

#include "Common/UI/Dialog/ErrorDialog.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/TimeText.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Widget {
namespace {

using namespace Util;

/// Outlasts the card, so that the history shows the rating wherever the parent has gone meanwhile.
Task<bool> SendRating(QString classSessionId, std::shared_ptr<Model::Kid> kid, int score, QString message,
                      QStringList tags)
{
    // A result that tests true means failure here, and then nothing is stored in the history.
    if (co_await Manager::NetworkManager::Instance()->SubmitFeedback(classSessionId, kid, score, message, tags))
        co_return false;
    for (const auto& attendance : kid->Attendances) {
        if (attendance->ClassSession && attendance->ClassSession->Id == classSessionId)
            ParentFeedbackUtils::StoreFeedback(*attendance, score, message, tags);
    }
    co_return true;
}

} // namespace

void FeedbackCardWidget::Init(const CardPtr& card, const SharedData&)
{
    connect(m_ctnContents, &QQuickItem::implicitHeightChanged, this, &FeedbackCardWidget::DoCardResize);
    // The connection reports only later changes, so the present height is applied by hand.
    DoCardResize();
    const auto model = std::dynamic_pointer_cast<Model::FeedbackCard>(card);
    if (!model)
        return Log::Error("Invalid card model in FeedbackCardWidget");

    m_ratingStars->Init([this](int) { OnRatingSelected(); }, -1);
    m_classSessionId = model->ClassSessionId;
    if (const auto kid = Manager::DataManager::SelectedKid())
        m_kidName = kid->FirstName;
    if (model->ClassSessionView)
        m_txtClassTime = FormatTime(model->ClassSessionView->timestamp.ToLocalTime(), "dddd MM/dd h:mm tt");

    m_feedbackOptions = model->Tags;
    QStringList labels;
    for (const auto& tag : m_feedbackOptions)
        labels << tag.DisplayName;
    // Shows at most `m_chipSlots` chips; with fewer labels `mid` returns them all. The order is
    // that of `m_feedbackOptions`, so a chip's index is also its option's index.
    m_chipButtons = labels.mid(0, m_chipSlots);
    SetLayout(Layout::Rate);
}

void FeedbackCardWidget::OnRatingSelected()
{
    // Runs for a tap on a star and also after a failed submission, where it replaces the thanks
    // with the question again.
    ShowTexts(ParentFeedbackUtils::QuestionFor(m_ratingStars->FilledCount()));
    SetLayout(Layout::Feedback);
}

void FeedbackCardWidget::ShowTexts(const std::optional<ParentFeedbackUtils::Texts>& texts)
{
    // A count without texts leaves the present ones standing.
    if (!texts)
        return;
    m_txtCardTitle = texts->title;
    m_txtQuestionText = texts->text;
}

void FeedbackCardWidget::SetLayout(Layout layout)
{
    m_layout = layout;
    // Must be set before the table below, which reads it.
    m_isSubmitted = layout == Layout::Submitted;
    const bool isForm = layout == Layout::Feedback;
    const bool chipsDisabled = m_feedbackOptions.empty();
    // After submission only the question element stays, now holding the thanks. In the form, a
    // card without options has no chips and shows the comments straight away, whatever
    // `commentsShowing` says.
    const std::pair<FadeOnToggle*, bool> elements[] = {
        {m_ctnClassTime, !isSubmitted()},
        {m_rateLayoutCg, !isSubmitted()},
        {m_ctnQuestion, layout != Layout::Rate},
        {m_ctnChips, isForm && !chipsDisabled},
        {m_ctnComments, isForm && (commentsShowing() || chipsDisabled)},
        {m_ctnSubmitButton, isForm},
    };
    // All elements can be passed through on each call, because FadeIn and FadeOut ignore a state
    // that is already set.
    for (const auto& [element, isShown] : elements) {
        if (element)
            isShown ? element->FadeIn(m_fadeDuration) : element->FadeOut(m_fadeDuration);
    }
}

void FeedbackCardWidget::DoCardResize()
{
    // Stops a resize that is still heading for an outdated height. While rating, the card takes
    // the new height at once; in the other layouts it glides there.
    m_resize.Kill();
    if (m_layout == Layout::Rate)
        setImplicitHeight(m_ctnContents->implicitHeight());
    else
        m_resize = Tweens::Property(this, "implicitHeight", m_ctnContents->implicitHeight(), m_resizeDuration);
}

void FeedbackCardWidget::ToggleFeedbackOption(int optionIndex)
{
    if (optionIndex < 0 || optionIndex >= std::ssize(m_feedbackOptions))
        return Log::Error(Format("Unable to find feedback option of index {0}", optionIndex));
    QList<int> selected = selectedFeedbackOptions();
    // `removeOne` gives false when the index was not selected, and it is then added: with 0 and 2
    // selected, toggling 2 leaves 0, and toggling 1 gives 0, 2, 1.
    if (!selected.removeOne(optionIndex))
        selected << optionIndex;
    m_selectedFeedbackOptions = selected;
}

void FeedbackCardWidget::ToggleComments()
{
    m_commentsShowing = !commentsShowing();
    SetLayout(Layout::Feedback);
}

void FeedbackCardWidget::Button_Submit()
{
    // The layout leaves the form below before anything is sent, so a second tap ends here.
    if (m_layout != Layout::Feedback)
        return;
    ShowTexts(ParentFeedbackUtils::ThanksFor(m_ratingStars->FilledCount()));
    SetLayout(Layout::Submitted);
    SubmitFeedback();
}

Task<> FeedbackCardWidget::SubmitFeedback()
{
    const int score = m_ratingStars->FilledCount();
    const QString message = m_inpComments;
    QStringList tags;
    for (const int index : *m_selectedFeedbackOptions)
        tags << m_feedbackOptions[index].Identifier;
    // Options that share an identifier are sent as one tag.
    tags.removeDuplicates();

    if (co_await SendRating(m_classSessionId, Manager::DataManager::SelectedKid(), score, message, tags))
        co_return QevAnalyticUtils::LogClassFeedback(score, m_classSessionId, message, tags.join(", "), false);
    // Brings back the form; the chosen chips and the comment were not cleared, so they can be sent
    // again.
    OnRatingSelected();
    Common::UI::Dialog::ErrorDialog::Force("Something went wrong submitting your feedback.");
}

void FeedbackCardWidget::Button_Dismiss()
{
    // A second tap while the card is closing does not restart the sequence.
    if (m_dismissal.IsActive())
        return;
    // Fades the contents, pauses, then collapses the card, and hides it only at the end. It
    // animates `height`, which in Qt Quick takes precedence over the `implicitHeight` that
    // DoCardResize sets.
    m_dismissal = Tweens::Sequence(this)
                      .Append(Tweens::Fade(m_rootCg, 0, m_dismissFadeDuration))
                      .AppendInterval(m_dismissPreSquishInterval)
                      .Append(Tweens::Property(this, "height", CollapsedHeight(), m_dismissSquishDuration))
                      .OnComplete([this] { setVisible(false); });
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_FeedbackCardWidget.cpp"
