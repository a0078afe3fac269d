#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"
#include "QEV/Model/GraphQL/Kid.h"

#include <QImage>

namespace Velmora::QEV::UI::Widget {

/// A kid's profile picture. Of overlapping loads only the newest one shows.
class AvatarImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// What plays the loading animation. Without it `loading` stays false.
    TEMPLATE_SETTING(QQuickItem*, animator)
    /// What shows through where there is no picture. Without it the previous picture stays.
    TEMPLATE_SETTING(QQuickItem*, imageNotFoundTexture)
    VIEW_STATE(QImage, image)
    VIEW_STATE(QString, initial)
    /// The first name of the kid whose picture it shows; empty for a picture found by its id alone.
    VIEW_STATE(QString, kidName)
    VIEW_STATE(bool, loading)

public:
    using Component::Component;

    /// Both give true when the picture was loaded and is shown; false also when the avatar is destroyed first.
    Task<bool> SetImageFromKid(std::shared_ptr<Model::Kid> kid);
    Task<bool> SetImageFromKidId(const QString& docId);

private:
    Task<bool> Load(std::function<Task<QImage>()> fetch);

    int m_newestLoad = 0;
};

} // namespace Velmora::QEV::UI::Widget
