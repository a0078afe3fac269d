/*
 * Shows a group of photos from one timeline event, with a row for each photo. The dialog makes the
 * rows from a prefab and gives them their photo and the shared event, which a row passes on to its
 * image and download parts. The row also keeps both, because sharing needs them later.
 */
#include "QEV/UI/Dialog/Timeline/ImageGroupViewerDialog.h"

#include "Common/Util/TimelineUtils.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Util/ImageUtils.h"
#include "QEV/Util/Timeline/TimelineItems.h"

namespace Velmora::QEV::UI {

using namespace Widget;

void ImageGroupViewerItem::Init(const ClassPhotoPtr& classPhoto, const TimelineEventPtr& timelineEvent)
{
    m_classPhoto = classPhoto;
    m_timelineEvent = timelineEvent;
    m_txtDate = Util::TimelineItems::ShownDate(*timelineEvent);
    m_timelineDownload->Init(classPhoto, timelineEvent);
    m_timelineImage->Init(classPhoto);
}

void ImageGroupViewerItem::OnShare()
{
    // Reads LocalTexture at the moment of the tap, through the kept pointer, rather than a picture
    // remembered from Init.
    Util::ImageUtils::ShareImage(
        m_classPhoto->LocalTexture,
        Common::Util::TimelineUtils::ConvertTimelineEventTypeToString(m_timelineEvent->TimelineEventType),
        "timeline_image_group");
}

void Dialog::ImageGroupViewerDialog::Init(const std::vector<ClassPhotoPtr>& photos,
                                          const TimelineEventPtr& timelineEvent)
{
    // A dialog that is asked for again while it closes is reused.
    Common::Util::TransformExtensions::DestroyAllChildren(m_ctnContent);
    for (const ClassPhotoPtr& photo : photos)
        Instantiate<ImageGroupViewerItem>(m_imageGroupItemPrefab, m_ctnContent)->Init(photo, timelineEvent);
}

} // namespace Velmora::QEV::UI

#include "moc_ImageGroupViewerDialog.cpp"
