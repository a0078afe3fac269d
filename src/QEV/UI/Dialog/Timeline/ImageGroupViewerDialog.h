#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"
#include "QEV/UI/Widget/Timeline/TimelineDownload.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI {

namespace Widget {

/// One photo of the group viewer, with its date and its own buttons.
class ImageGroupViewerItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TimelineImage*, timelineImage)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TimelineDownload*, timelineDownload)
    VIEW_STATE(QString, txtDate)

public:
    using Component::Component;

    void Init(const ClassPhotoPtr& classPhoto, const TimelineEventPtr& timelineEvent);
    Q_INVOKABLE void OnShare();

private:
    ClassPhotoPtr m_classPhoto;
    TimelineEventPtr m_timelineEvent;
};

} // namespace Widget

namespace Dialog {

/// Lists every photo of a group.
class ImageGroupViewerDialog : public Common::UI::Dialog::AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, imageGroupItemPrefab)
    TEMPLATE_PART(QQuickItem*, ctnContent)

public:
    using AbstractDialog::AbstractDialog;

    void Init(const std::vector<Widget::ClassPhotoPtr>& photos, const Widget::TimelineEventPtr& timelineEvent);
};

} // namespace Dialog

} // namespace Velmora::QEV::UI
