/*
 * Drives the button that saves one class photo to the gallery. Init binds a photo with its event,
 * OnDownload starts a save, and the state goes from ready to ongoing to complete and back. Each
 * save takes a number from m_currentDownloadRef and touches the state after its waits only while
 * that number is the latest, so a row bound anew in the meantime is left alone.
 */
#include "QEV/UI/Widget/Timeline/TimelineDownload.h"

#include "Common/Util/TimelineUtils.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Format.h"
#include "Platform/Device/Gallery.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/Timeline/TimelineItems.h"

namespace Velmora::QEV::UI::Widget {

void TimelineDownload::Init(const ClassPhotoPtr& photo, const TimelineEventPtr& evt)
{
    m_classPhoto = photo;
    m_timelineEvent = evt;
    Reset();
}

void TimelineDownload::Reset()
{
    ++m_currentDownloadRef;
    SetState(State::Ready);
}

void TimelineDownload::SetState(State state)
{
    // Ready has no flag of its own: it is the state in which both are false.
    m_ongoing = state == State::Ongoing;
    m_complete = state == State::Complete;
}

void TimelineDownload::OnDownload()
{
    if (!m_classPhoto || m_classPhoto->LocalTexture.isNull())
        return;
    SetState(State::Ongoing);
    DownloadImage();
}

Task<> TimelineDownload::DownloadImage()
{
    // Taken now: a frame later the row may show another photo.
    const QImage picture = m_classPhoto->LocalTexture;
    // Without a FileGuid the name ends with the second underscore.
    const QString fileName = Format("Velmora_{0}_{1}", Util::TimelineItems::ShownDate(*m_timelineEvent, "MM-dd-yyyy"),
                                    m_classPhoto->FileGuid.value_or(QString()));
    const QString contentType
        = Common::Util::TimelineUtils::ConvertTimelineEventTypeToString(m_timelineEvent->TimelineEventType);
    const int ref = ++m_currentDownloadRef;

    co_await NextFrame();
    const auto saving = Device::Gallery::SaveImage(picture, "Velmora", fileName);
    // Logged before the result is known, so failed saves count too.
    Util::QevAnalyticUtils::LogImageDownloaded(contentType, "timeline_download");
    OnDownloadComplete(ref, (co_await saving).success);
}

Task<> TimelineDownload::OnDownloadComplete(int currentRef, bool success)
{
    // A failed save skips this display and goes straight back to ready.
    if (success && currentRef == m_currentDownloadRef) {
        SetState(State::Complete);
        co_await WaitSeconds(m_showSuccessForSeconds);
    }
    // Compared again, because the number may have moved on during the wait above.
    if (currentRef == m_currentDownloadRef)
        SetState(State::Ready);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TimelineDownload.cpp"
