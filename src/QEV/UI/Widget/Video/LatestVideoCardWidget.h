/*
 * Declares a feed card whose template reads its view states while the private tasks fill them in.
 * Init begins the loading and OnClickAction acts on the result.
 */
#pragma once

#include "Common/Model/VideoContent.h"
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"

#include <QImage>

namespace Velmora::QEV::UI::Widget {

/// The feed's card for the first getting-started video that the parent has not watched.
class LatestVideoCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QImage, thumbnailImage)
    VIEW_STATE(double, thumbnailAlpha)
    VIEW_STATE(QString, videoTitle)
    VIEW_STATE(bool, ctnAllWatched)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "latest_video_card"; }
    bool HasHeader() const override { return true; }
    void OnClickAction() override;

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;

private:
    Task<> LoadContent();
    Task<> PlayVideoAndSwitchToGettingStarted();

    // Null at first and when each video has been watched. OnClickAction chooses its path by it, so
    // a tap during the first load counts as having no video.
    std::shared_ptr<Common::Model::VideoContent> m_videoContent;
};

} // namespace Velmora::QEV::UI::Widget
