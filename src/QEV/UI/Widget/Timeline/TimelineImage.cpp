#include "QEV/UI/Widget/Timeline/TimelineImage.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Format.h"
#include "QEV/UI/Dialog/Timeline/ImageGroupViewerDialog.h"

namespace Velmora::QEV::UI::Widget {

namespace {

/// How many views show each photo.
AppStatic<QHash<const Common::Model::ClassPhoto*, int>> viewCounts;

/// The events stay cached for good, so the decoded pictures of a long timeline would fill the memory.
void ReleaseUnlessShown(Common::Model::ClassPhoto& photo)
{
    if (viewCounts->value(&photo) > 0)
        return;
    viewCounts->remove(&photo);
    photo.LocalTexture = {};
}

Task<> OpenViewer(std::vector<ClassPhotoPtr> photos, TimelineEventPtr timelineEvent)
{
    if (auto* viewer = co_await Common::Manager::DialogManager::ForceDialog<Dialog::ImageGroupViewerDialog>())
        viewer->Init(photos, timelineEvent);
}

} // namespace

Task<> TimelineImage::Init(ClassPhotoPtr classPhoto)
{
    SetPhoto(classPhoto);
    m_loading = true;
    setVisible(true);
    const QImage picture = co_await classPhoto->LoadOrDownloadTexture();
    // The row may have been given to another photo meanwhile.
    if (classPhoto != m_lastFetchedPhoto)
        co_return ReleaseUnlessShown(*classPhoto);
    m_img = picture;
    m_errorCtn = picture.isNull();
    m_loading = false;
}

void TimelineImage::RetryLoad()
{
    if (m_lastFetchedPhoto)
        Init(m_lastFetchedPhoto);
}

void TimelineImage::Reset()
{
    SetPhoto(nullptr);
    setVisible(false);
}

void TimelineImage::SetPhoto(const ClassPhotoPtr& photo)
{
    if (photo)
        ++(*viewCounts)[photo.get()];
    if (const ClassPhotoPtr previous = std::exchange(m_lastFetchedPhoto, photo)) {
        --(*viewCounts)[previous.get()];
        ReleaseUnlessShown(*previous);
    }
    m_img = QImage();
    m_errorCtn = false;
}

Task<> TimelineImageGroup::Init(std::vector<ClassPhotoPtr> classPhotos, TimelineEventPtr timelineEvent)
{
    Reset();
    const int binding = m_binding;
    m_classPhotos = classPhotos;
    m_timelineEvent = timelineEvent;
    m_loading = true;
    const qsizetype shown = std::min<qsizetype>(std::ssize(classPhotos), m_timelineImages.size());
    for (qsizetype index = 0; index < shown; ++index) {
        co_await m_timelineImages[index]->Init(classPhotos[index]);
        // The row may have been given to another item meanwhile, whose photos must not be mixed with these.
        if (binding != m_binding)
            co_return;
    }
    const qsizetype more = std::ssize(classPhotos) - shown;
    m_txtImgCount = more > 0 ? Format("+{0}", more) : QString();
    m_loading = false;
    setVisible(true);
}

void TimelineImageGroup::OnViewMore()
{
    OpenViewer(m_classPhotos, m_timelineEvent);
}

void TimelineImageGroup::Reset()
{
    ++m_binding;
    m_loading = false;
    for (TimelineImage* image : std::as_const(m_timelineImages))
        image->Reset();
    setVisible(false);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TimelineImage.cpp"
