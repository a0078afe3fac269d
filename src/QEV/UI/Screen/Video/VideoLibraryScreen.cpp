/*
 * Switches one screen between a page of category buttons and a page with the videos of one
 * category. Refresh fetches the library, builds the buttons and shows them when all are set up. A
 * tap runs OpenCategory, which rebuilds the video cards and gives the header a back action that
 * returns to the buttons. Page changes go through SetLayout.
 */
#include "QEV/UI/Screen/Video/VideoLibraryScreen.h"

#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/Cache/TextureCache.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Widget/Video/VideoCardWidget.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {

using Common::UI::Widget::ImageTextButton;
using Manager::NetworkManager;
using Model::ContentLibraryCategory;

namespace {

void AnnounceHeader(const QString& title, std::function<void()> onBack = {})
{
    Util::NavLayerUtils::QueueNewScreenEvent(title, Model::ScreenName::VideoLibrary, std::move(onBack),
                                             HeaderState::TitleWithBack);
}

} // namespace

void VideoLibraryScreen::Activate(Common::App::AbstractAppState*)
{
    m_loader->ForceLoading(false);
    Refresh();
}

Task<> VideoLibraryScreen::Refresh()
{
    SetLayout(Layout::Loading);
    AnnounceHeader(m_screenTitle);
    const auto library = co_await NetworkManager::Instance()->FetchContentLibrary();
    if (!library) {
        Common::UI::Dialog::ErrorDialog::Force("Encountered an unexpected error while fetching content.");
        co_return SetLayout(Layout::NoContent);
    }

    std::vector<Task<>> setUps;
    // Categories without videos get no button, so a library that holds only such categories ends
    // in NoContent.
    for (const ContentLibraryCategory& category : *library) {
        if (!category.Videos.empty())
            setUps.push_back(InitCategoryButton(
                Instantiate<ImageTextButton>(m_categoryButtonPrefab, m_categoryButtonContainer), category));
    }
    if (setUps.empty())
        co_return SetLayout(Layout::NoContent);
    // The page waits for every button, icon included, before it fades in.
    co_await WhenAll(setUps);
    ShowCategories();
}

// The category is taken by value, since the coroutine can suspend and the button's callback needs
// its own copy for later taps.
Task<> VideoLibraryScreen::InitCategoryButton(ImageTextButton* categoryButton, ContentLibraryCategory category)
{
    categoryButton->SetText(category.CategoryLabel);
    categoryButton->AddButtonCallback([this, category] { OpenCategory(category); });
    if (category.IconUrl.isEmpty())
        co_return;
    // Without an address the button keeps its label and callback and just gets no icon from here.
    if (const auto uri = co_await NetworkManager::Instance()->GetFileUriFromPath(category.IconUrl))
        categoryButton->SetSprite(co_await Common::Util::TextureCache::LoadFromCacheOrDownload(*uri));
    else
        Log::Warning(
            Format("Unable to get URI for category: {0}. File path: {1}", category.CategoryLabel, category.IconUrl));
}

Task<> VideoLibraryScreen::OpenCategory(ContentLibraryCategory category)
{
    SetLayout(Layout::Videos);
    // The header keeps this callback and could call it after the screen is gone, so it is guarded.
    AnnounceHeader("Videos", Guarded(this, [this] { OnVideoBack(); }));
    m_videoCategoryTitle = category.CategoryLabel;
    Common::Util::TransformExtensions::DestroyAllChildren(m_videoCardContainer);

    std::vector<Task<>> setUps;
    // Videos without a VimeoId are left out. The empty second argument to Init stands where the
    // numbered list passes its step.
    for (const auto& video : category.Videos) {
        if (video->VimeoId)
            setUps.push_back(
                Instantiate<Widget::VideoCardWidget>(m_videoCardPrefab, m_videoCardContainer)->Init(video, {}));
    }
    if (co_await Outlive(WhenAll(setUps)))
        m_videoFadeIn->FadeInContent(true);
}

void VideoLibraryScreen::OnVideoBack()
{
    // The header has to be announced again without a callback, or the back action would still lead
    // to OnVideoBack.
    AnnounceHeader(m_screenTitle);
    ShowCategories();
}

void VideoLibraryScreen::ShowCategories()
{
    SetLayout(Layout::Categories);
    m_categoryFadeIn->FadeInContent(true);
}

void VideoLibraryScreen::SetLayout(Layout layout)
{
    m_loader->SetLoading(layout == Layout::Loading);
    m_categoryRoot = layout == Layout::Categories;
    m_videoRoot = layout == Layout::Videos;
    m_noContentText = layout == Layout::NoContent;
    // Every page change scrolls to the top, so a category opened after another starts at its first
    // video.
    m_videoScroll->SetContentY(0);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_VideoLibraryScreen.cpp"
