#pragma once

#include "Common/Model/Timeline/TimelineEvent.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"

namespace Velmora::QEV::UI::Widget {

using ClassPhotoPtr = std::shared_ptr<Common::Model::ClassPhoto>;
using TimelineEventPtr = std::shared_ptr<Common::Model::TimelineEvent>;

/// Shows one class photo, or a way to try again when it cannot be loaded.
class TimelineImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QImage, img)
    VIEW_STATE(bool, errorCtn)
    VIEW_STATE(bool, loading)

public:
    using Component::Component;

    Task<> Init(ClassPhotoPtr classPhoto);
    Q_INVOKABLE void RetryLoad();
    void Reset();

protected:
    void OnDestroyed() override { SetPhoto(nullptr); }

private:
    void SetPhoto(const ClassPhotoPtr& photo);

    ClassPhotoPtr m_lastFetchedPhoto;
};

/// The first three photos of a group, which shows once they have loaded one after another. A tap opens all of them.
class TimelineImageGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_LIST(Velmora::QEV::UI::Widget::TimelineImage, timelineImages)
    /// Empty when there are no more photos than are shown.
    VIEW_STATE(QString, txtImgCount)
    /// While the photos load, with the group still hidden.
    VIEW_STATE(bool, loading)

public:
    using Component::Component;

    Task<> Init(std::vector<ClassPhotoPtr> classPhotos, TimelineEventPtr timelineEvent);
    Q_INVOKABLE void OnViewMore();
    /// Hides the group, and calls off the loads of its last binding.
    void Reset();

private:
    std::vector<ClassPhotoPtr> m_classPhotos;
    TimelineEventPtr m_timelineEvent;
    /// Counts the bindings, so that the loads of one that was replaced stop.
    int m_binding = 0;
};

} // namespace Velmora::QEV::UI::Widget
