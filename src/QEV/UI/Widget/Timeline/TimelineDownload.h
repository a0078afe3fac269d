#pragma once

#include "QEV/UI/Widget/Timeline/TimelineImage.h"

namespace Velmora::QEV::UI::Widget {

/// The button that saves a class photo to the device's gallery.
class TimelineDownload : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, showSuccessForSeconds, 2)
    VIEW_STATE(bool, ongoing)
    VIEW_STATE(bool, complete)

public:
    enum class State { Ready, Ongoing, Complete };

    using Component::Component;

    void Init(const ClassPhotoPtr& photo, const TimelineEventPtr& evt);
    /// A save that is under way goes on, but no longer shows here.
    void Reset();
    Q_INVOKABLE void OnDownload();

private:
    void SetState(State state);
    Task<> DownloadImage();
    Task<> OnDownloadComplete(int currentRef, bool success);

    ClassPhotoPtr m_classPhoto;
    TimelineEventPtr m_timelineEvent;
    /// Counts saves and bindings, so that a save knows whether it is still the latest.
    int m_currentDownloadRef = 0;
};

} // namespace Velmora::QEV::UI::Widget
