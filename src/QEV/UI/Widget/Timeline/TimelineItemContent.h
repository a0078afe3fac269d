#pragma once

#include "QEV/UI/Widget/Timeline/TimelineConfig.h"
#include "QEV/UI/Widget/Timeline/TimelineDownload.h"

namespace Velmora::QEV::UI::Widget {

/// The coloured card of an advancement, an award or a milestone.
class TimelineGraphic : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtTopText)
    VIEW_STATE(QString, txtBottomText)
    /// The event's sprite, then those of its further milestones.
    VIEW_STATE(QVariantList, shields)
    // Transparent for an event without a look.
    VIEW_STATE(QColor, backgroundColor1, Qt::transparent)
    VIEW_STATE(QColor, backgroundColor2, Qt::transparent)
    VIEW_STATE(QColor, textColor, Qt::transparent)

public:
    using Component::Component;

    void Init(const LoadingCardSettingData& data);
    void Reset();
};

/// One row of the timeline, which the list binds to item after item.
class TimelineItemContent : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TimelineImage*, timelineImage)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TimelineImageGroup*, timelineImageGroup)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TimelineGraphic*, timelineGraphic)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TimelineDownload*, timelineDownload)
    VIEW_STATE(QString, txtDate)
    VIEW_STATE(QString, txtFooterText)
    VIEW_STATE(bool, shareDownloadAllowed)

public:
    using Component::Component;

    void Init(const Common::Model::TimelineItem& timelineItem, const TimelineConfig& config);
    Q_INVOKABLE void OnShare();

private:
    void AllowShareDownload(bool status);
    /// An advancement read without the rank list is bound again once the list has come.
    void RebindWhenRanksArrive(const TimelineConfig& config);

    Common::Model::TimelineItem m_timelineItem;
    bool m_waitingForRanks = false;
    TimelineEventPtr m_timelineEvent;
    ClassPhotoPtr m_itemPhoto;
};

} // namespace Velmora::QEV::UI::Widget
