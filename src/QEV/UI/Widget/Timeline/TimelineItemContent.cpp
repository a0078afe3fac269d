/*
 * Binds a timeline row to an item and shows it as a graphic card, a single photo or a photo group.
 * Init stores the item, takes the texts from the config, resets all three views and starts the one
 * that fits the item's type. Rows are reused, so Init has to replace whatever the previous item
 * left. An advancement bound before the rank list is there makes the row run Init again when the
 * list arrives.
 */
#include "QEV/UI/Widget/Timeline/TimelineItemContent.h"

#include "Common/Util/RankUtils.h"
#include "Common/Util/TimelineUtils.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Util/ImageUtils.h"
#include "QEV/Util/Timeline/TimelineItems.h"

namespace Velmora::QEV::UI::Widget {

void TimelineGraphic::Init(const LoadingCardSettingData& data)
{
    m_txtTopText = data.topText;
    m_txtBottomText = data.bottomText;
    // Without a main sprite the further ones are dropped too, so the first entry is the event's
    // own shield whenever there is one.
    m_shields = data.shieldSprite.isEmpty() ? QVariantList()
                                            : QVariantList{QVariant(data.shieldSprite)} + data.multiShieldSprites;
    m_backgroundColor1 = data.backgroundColor1;
    m_backgroundColor2 = data.backgroundColor2;
    m_textColor = data.textColor;
    setVisible(true);
}

void TimelineGraphic::Reset()
{
    // Texts and colours may stay, since Init overwrites them before the card shows again.
    m_shields = QVariantList();
    setVisible(false);
}

void TimelineItemContent::Init(const Common::Model::TimelineItem& timelineItem, const TimelineConfig& config)
{
    using enum Common::Model::TimelineItemType;
    const auto type = timelineItem.TimelineItemType;
    // On a rebind timelineItem refers to this very member, which is then assigned to itself.
    m_timelineItem = timelineItem;
    m_timelineEvent = timelineItem.TimelineEvent;
    // An Image item must hold at least one photo for front(). For the other types the photo is
    // null, which turns OnShare into a no-op.
    m_itemPhoto = type == Image ? timelineItem.ClassPhotos.front() : nullptr;
    const LoadingCardSettingData data = config.GetDataForEvent(*m_timelineEvent);
    m_txtDate = Util::TimelineItems::ShownDate(*m_timelineEvent);
    m_txtFooterText = data.footerText;
    // Has to follow the assignments above, because it passes the photo and the event on to the
    // download button.
    AllowShareDownload(type == Image);

    m_timelineGraphic->Reset();
    m_timelineImage->Reset();
    m_timelineImageGroup->Reset();
    if (type == Graphic)
        m_timelineGraphic->Init(data);
    else if (type == Image)
        m_timelineImage->Init(m_itemPhoto);
    else
        m_timelineImageGroup->Init(timelineItem.ClassPhotos, m_timelineEvent);
    if (m_timelineEvent->TimelineEventData.Advancement && !Common::Util::RankUtils::HasRankList())
        RebindWhenRanksArrive(config);
}

void TimelineItemContent::RebindWhenRanksArrive(const TimelineConfig& config)
{
    // The row may hold another item by then, which is bound again as it is.
    if (std::exchange(m_waitingForRanks, true))
        return;
    // The QPointer becomes null if the config is destroyed before the ranks arrive, and the rebind
    // is then skipped.
    Manager::NetworkManager::RefreshWhenRanksArrive(this, [this, config = QPointer(&config)] {
        // Cleared before Init, which could not register another wait while the flag is set.
        m_waitingForRanks = false;
        if (config)
            Init(m_timelineItem, *config);
    });
}

void TimelineItemContent::AllowShareDownload(bool status)
{
    m_shareDownloadAllowed = status;
    m_timelineDownload->Init(m_itemPhoto, m_timelineEvent);
}

void TimelineItemContent::OnShare()
{
    if (m_itemPhoto)
        Util::ImageUtils::ShareImage(
            m_itemPhoto->LocalTexture,
            Common::Util::TimelineUtils::ConvertTimelineEventTypeToString(m_timelineEvent->TimelineEventType),
            "timeline_screen");
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TimelineItemContent.cpp"
