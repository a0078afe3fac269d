/*
 * Lays the pages out as a strip and slides that strip so that one page fills the pager. Swipes
 * reported by a page and calls from code both end in GoToFeedByIndex, which sets the current index
 * at once and lets a tween carry the position after it. PlacePages derives the whole layout from
 * that position, so it runs on every tween step, on a resize and after pages are added.
 */
#include "QEV/UI/Widget/Scrolling/SwipableContentFeedContainer.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::UI::Widget {

QList<SwipableContentFeed*> SwipableContentFeedContainer::AllFeeds() const
{
    return ChildItemsOf<SwipableContentFeed>(m_contentContainer);
}

QList<SwipableContentFeed*> SwipableContentFeedContainer::CreateFeeds(int numOfFeeds, bool clearPrevious)
{
    if (clearPrevious)
        Common::Util::TransformExtensions::DestroyAllChildren(m_contentContainer);
    // New pages are wired here as they are made, while pages from the template get their callbacks
    // through InitFeeds.
    for (int i = 0; i < numOfFeeds; ++i)
        InitFeed(Instantiate<SwipableContentFeed>(m_contentFeedPrefab, m_contentContainer));
    PlacePages();
    return AllFeeds();
}

void SwipableContentFeedContainer::InitFeeds()
{
    if (AllFeeds().isEmpty())
        Log::Warning("No feeds to initialize.");
    for (SwipableContentFeed* feed : AllFeeds())
        InitFeed(feed);
}

void SwipableContentFeedContainer::InitFeed(SwipableContentFeed* feed)
{
    feed->Init([this] { emit scrollTopout(); }, [this](bool direction) { OnFeedContentHorizontalSwipe(direction); },
               m_parentScroll);
}

void SwipableContentFeedContainer::OnFeedContentHorizontalSwipe(bool direction)
{
    // The index is kept when pages are replaced, so it can lie past the end, and a swipe is then
    // ignored.
    if (curIndex() < AllFeeds().size())
        GoToFeedByIndex(curIndex() + (direction ? 1 : -1));
}

void SwipableContentFeedContainer::GoToFeedByIndex(int index)
{
    // An index outside the list, negative ones included, gives null, which stops a swipe at either
    // end.
    if (!AllFeeds().value(index))
        return;
    m_curTween.Kill();
    // Kept for the tween's callback, since the index is overwritten on the next line.
    const int previous = curIndex();
    m_curIndex = index;
    const auto slide = [this](double position) {
        m_position = position;
        PlacePages();
    };
    // The slide starts from the present position, so a turn that interrupts another goes on from
    // where the strip stands.
    m_curTween = Tweens::Number(this, m_position, index, m_swipeDuration, slide).SetEase(m_swipeEase);
    m_curTween.OnStart([this, previous, index] {
        if (SwipableContentFeed* feed = AllFeeds().value(previous))
            feed->OnHide();
        emit swipeStartedIndex(index);
        emit swipeStarted();
    });
    m_curTween.OnComplete([this, index] {
        if (SwipableContentFeed* feed = AllFeeds().value(index))
            feed->OnShow();
        emit swipeFinishedIndex(index);
        emit swipeFinished();
    });
}

void SwipableContentFeedContainer::ToggleScrolls(bool toggled)
{
    for (SwipableContentFeed* feed : AllFeeds())
        feed->ToggleEnabled(toggled);
}

void SwipableContentFeedContainer::SetRouteToParent(bool value)
{
    for (SwipableContentFeed* feed : AllFeeds())
        feed->ToggleRouteToParent(value);
}

void SwipableContentFeedContainer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Component::geometryChange(newGeometry, oldGeometry);
    // Before completion there is nothing to lay out, and OnCreated places the pages then. A mere
    // move changes no page.
    if (isComponentComplete() && newGeometry.size() != oldGeometry.size())
        PlacePages();
}

void SwipableContentFeedContainer::PlacePages()
{
    const QList<SwipableContentFeed*> feeds = AllFeeds();
    for (int i = 0; i < feeds.size(); ++i) {
        feeds[i]->setSize(size());
        feeds[i]->setX(i * width());
        // A page that is out of sight keeps its layout, but is not drawn and takes no keyboard focus.
        const bool inSight = std::abs(i - m_position) < 1;
        // At position 0.25 pages 0 and 1 are in sight and page 2 is not. At rest on page 1 both
        // neighbours are exactly 1 away, so they are hidden.
        feeds[i]->setOpacity(inSight ? 1 : 0);
        feeds[i]->setEnabled(inSight);
    }
    m_contentContainer->setSize({width() * double(feeds.size()), height()});
    // Rounded to whole units: position 1.5 at width 401 gives -602, not -601.5.
    m_contentContainer->setX(std::round(-m_position * width()));
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_SwipableContentFeedContainer.cpp"
