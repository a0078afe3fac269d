#pragma once

#include "Common/Model/VideoContent.h"
#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"

#include <QImage>

namespace Velmora::QEV::UI::Widget {

/// One video of a list: its thumbnail, title and watched mark. A tap plays it.
class VideoCardWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Tagged text.
    VIEW_STATE(QString, titleText)
    VIEW_STATE(bool, viewCheckmark)
    VIEW_STATE(QImage, thumbnailImage)
    VIEW_STATE(double, thumbnailAlpha)

public:
    using Component::Component;

    Task<> Init(std::shared_ptr<Common::Model::VideoContent> content, std::optional<int> optionalStepNumber);
    void SetWatchedStatus(bool status) { m_viewCheckmark = status; }
    Q_INVOKABLE void OnClick();

private:
    Task<> InitContent();
    void OnVideoPlayed(const QString& videoId);

    std::shared_ptr<Common::Model::VideoContent> m_videoContent;
    std::optional<int> m_stepNumber;
};

} // namespace Velmora::QEV::UI::Widget
