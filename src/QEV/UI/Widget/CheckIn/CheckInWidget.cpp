/*
 * Shows the selected kid's next class and lets the parent check in to it. Load fetches the class
 * and starts listening, and InitInternal derives the state that SetState turns into buttons and
 * text. A tap opens a confirmation, whose action plays the queued animation and then sends the
 * request; the answer comes back as an event, not as a return value, and OnCheckInEvent sets the
 * final state. m_nextClass decides what can be shown or done, and m_curSequence holds the one
 * running animation, which SwapText replaces.
 */
#include "QEV/UI/Widget/CheckIn/CheckInWidget.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/CheckIn/CheckInDialogs.h"
#include "QEV/Util/CheckInUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Widget {
namespace {

using namespace Common::Manager;
using namespace Util;
using enum Model::CheckInStatus;

// Shared by the text fade and by the moment at which the elements grow back.
constexpr double TextSwapSeconds = 0.5;

QString DaysUntil(const QDateTime& start)
{
    const int days = int(TotalDays(Clock::Now(), start));
    return days == 0 ? "Today" : days == 1 ? "Tomorrow" : Format("{0} days", days);
}

} // namespace

Task<> CheckInWidget::Load()
{
    SetLoading(true, true);
    m_contentCanvas->setOpacity(0);
    m_currentKid = Manager::DataManager::SelectedKid();
    if (m_currentKid)
        m_nextClass = co_await m_currentKid->NextClass();

    // Added after the wait, so the handler does not run before the class to compare with has been
    // fetched.
    EventManager::Instance()->AddListener(this, &CheckInWidget::OnCheckInEvent);
    InitInternal();
    SetLoading(false, true);
    Tweens::Fade(m_contentCanvas, 1, m_scaleTime).SetEase(m_scaleEase);
}

void CheckInWidget::InitInternal()
{
    m_hasUpcomingClass = m_nextClass.has_value();
    if (!m_nextClass)
        return SetState(CannotCheckIn);
    // Must precede SetState, which reads it through SetClassText. It turns negative once the class
    // has begun.
    m_timeUntilNextClass = std::chrono::milliseconds(Clock::Now().msecsTo(m_nextClass->BeginDateTime));
    SetState(m_nextClass->CheckInAvailable);
}

void CheckInWidget::SetState(Model::CheckInStatus state)
{
    m_curState = state;
    // Needs a class, since a tap on it tells when check-in's class starts. Without one, the
    // check-in button shows but cannot be pressed.
    m_disabledButton = state == CannotCheckIn && m_nextClass;
    m_checkInButton = state != CheckedIn;
    m_checkInButtonInteractable = state == CanCheckIn;
    m_checkedInIcon = state == CheckedIn;
    if (!m_nextClass)
        return;

    m_dateTimeText = FormatTime(m_nextClass->BeginDateTimeLocal(), "dddd h:mm tt");
    SetClassText(state);
    if (state == CanCheckIn)
        QevAnalyticUtils::LogEvent("parent_checkin_available",
                                   {{"class_id", m_nextClass->Id}, {"class_name", m_nextClass->Name}});
}

void CheckInWidget::SetClassText(Model::CheckInStatus state)
{
    if (state == CheckedIn)
        m_classText = "<b>Checked into Class</b>";
    else if (state == CannotCheckIn)
        m_classText = "<b>Next Class</b>: " + DaysUntil(m_nextClass->BeginDateTime);
    else if (m_timeUntilNextClass.count() < 0)
        m_classText = "Now";
    else
        m_classText = Format("<b>Class Starts</b>: {0} minutes",
                             std::chrono::ceil<std::chrono::minutes>(m_timeUntilNextClass).count());
}

void CheckInWidget::SetLoading(bool loading, bool allContent)
{
    // The spinner for a single check-in leaves the rest of the widget open to taps.
    if (allContent)
        m_tapBlocker = loading;
    (allContent ? m_allContentLoadSpinner : m_loadSpinner)->SetLoading(loading);
}

void CheckInWidget::CheckInButton()
{
    // CanCheckIn is set only from a class, and a class is fetched only for a kid, so both can be
    // dereferenced below. m_queued stops a second request while one is under way.
    if (m_curState != CanCheckIn || m_queued)
        return;
    // Collected before the dialog opens, so a confirmed check-in does not depend on the widget
    // still being there. A kid without a center gives an empty id.
    const Model::ParentCheckInRequest request{.kidId = m_currentKid->Id,
                                              .classSessionId = m_nextClass->Id,
                                              .centerId = m_currentKid->Center ? m_currentKid->Center->Id : QString()};
    QevAnalyticUtils::LogDialogEvent("confirm_check_in_dialog", CheckInUtils::NavComponent);
    if (auto* dialog = DialogManager::QueueDialog<Dialog::ConfirmCheckInDialog>())
        dialog->Init([card = QPointer(this), request] { return TryCheckIn(card, request); });
}

Task<> CheckInWidget::TryCheckIn(QPointer<CheckInWidget> card, Model::ParentCheckInRequest request)
{
    // The card is used only for the animation. If it is gone the request still goes out, and it is
    // not touched again after the wait.
    if (IsAlive(card)) {
        card->ShowQueued();
        co_await Outlive(card->m_curSequence.Finished());
    }
    co_await CheckInUtils::CheckInKid(request);
}

void CheckInWidget::ShowQueued()
{
    m_queued = true;
    // SwapText has to come first, because it makes the new sequence that the next step inserts
    // into. Position 0 lets the elements shrink while the text fades, and the spinner starts once
    // they are gone.
    SwapText([this] { m_classText = "<b>Check-In Queued</b>"; });
    m_curSequence.Insert(0, Tweens::Scale(m_checkInElements, 0, m_scaleTime).SetEase(m_scaleEase).OnComplete([this] {
        SetLoading(true, false);
    }));
}

bool CheckInWidget::OnCheckInEvent(const Event::KidCheckInResponseEvent& event)
{
    // The event may concern another kid or session, which must not change this card.
    if (!m_nextClass || event.KidId != m_currentKid->Id || event.ClassSessionId != m_nextClass->Id)
        return EventManager::ContinueProcessing;

    if (!event.Success)
        Common::UI::Dialog::ErrorDialog::Queue(event.CheckInErrorMessage.value_or(QString()));
    SetLoading(false, false);
    // The state is chosen now but applied inside the text fade. After a failure it falls back to
    // the class's own availability, so the parent can try again if that still allows it.
    SwapText([this, state = event.Success ? CheckedIn : m_nextClass->CheckInAvailable] { SetState(state); });
    const bool wasQueued = m_queued;
    m_queued = false;
    // Only a queued check-in has shrunk the elements. They grow back 0.25 seconds in, halfway
    // through the 0.5 second fade, in the sequence that SwapText has just made.
    if (wasQueued)
        m_curSequence.Insert(TextSwapSeconds / 2,
                             Tweens::Scale(m_checkInElements, 1, m_scaleTime).SetEase(m_scaleEase));
    return EventManager::ContinueProcessing;
}

void CheckInWidget::SwapText(std::function<void()> change)
{
    m_curSequence.Kill();
    m_curSequence = Tweens::Sequence(this).Append(
        TweenUtils::FadeTextAlphaParabolic(m_classLabel, 1, 0, TextSwapSeconds, [this, change = std::move(change)] {
            change();
            // Follows the change, as it copies the new text; the tags are dropped for plain
            // reading.
            m_classNews = Labels::ToPlainText(m_classText);
        }));
}

void CheckInWidget::OnDisabledButton()
{
    if (!m_nextClass)
        return;
    const QDateTime start = m_nextClass->BeginDateTimeLocal();
    if (auto* dialog = DialogManager::QueueDialog<Dialog::CheckInNotAvailableDialog>())
        dialog->Init(Format("{0} <b>{1}</b>", FormatTime(start, "dddd"), FormatTime(start, TimePattern::ShortTime)));
}

void CheckInWidget::SetTimeOfNextClassRelativeToNow(int minutesToAdd)
{
    // The sign is ignored, so 5 and -5 both put the class 5 minutes ahead, which is 300 seconds.
    // Widening to qint64 before std::abs keeps the lowest int from overflowing.
    if (m_nextClass)
        m_nextClass->BeginDateTime = Clock::Now().addSecs(std::abs(qint64(minutesToAdd)) * 60);
    InitInternal();
}

// Marks the class held here as checked in and shows it, without sending a request.
void CheckInWidget::SetCheckedIn(bool)
{
    if (m_nextClass)
        m_nextClass->CheckInAvailable = CheckedIn;
    InitInternal();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_CheckInWidget.cpp"
