#pragma once

#include "Platform/Scene/Tween.h"
#include "QEV/UI/Widget/Scrolling/SwipableContentFeed.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// A pager: pages side by side, each as large as the pager, turned by swipes or by code.
class SwipableContentFeedContainer : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQmlComponent*, contentFeedPrefab)
    /// The strip of pages. Those that the template puts into it are the first pages.
    TEMPLATE_PART(QQuickItem*, contentContainer)
    TEMPLATE_SETTING(double, swipeDuration, 0.25)
    TEMPLATE_SETTING(QEasingCurve, swipeEase, QEasingCurve::InOutCubic)
    TEMPLATE_SETTING(Velmora::ScrollView*, parentScroll)
    VIEW_STATE(int, curIndex)

public:
    using Component::Component;

    /// Adds pages, and gives all there are. The current index stays as it is.
    QList<SwipableContentFeed*> CreateFeeds(int numOfFeeds, bool clearPrevious);
    /// Wires the pages that the template has made.
    Q_INVOKABLE void InitFeeds();
    QList<SwipableContentFeed*> AllFeeds() const;

    /// An index outside the pages is ignored.
    Q_INVOKABLE void GoToFeedByIndex(int index);
    /// True turns to the next page.
    void OnFeedContentHorizontalSwipe(bool direction);

    void ToggleScrolls(bool toggled);
    Q_INVOKABLE void SetRouteToParent(bool value);

signals:
    void swipeStarted();
    void swipeStartedIndex(int index);
    void swipeFinished();
    void swipeFinishedIndex(int index);
    /// A page was pulled down past its top.
    void scrollTopout();

protected:
    void OnCreated() override { PlacePages(); }
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void InitFeed(SwipableContentFeed* feed);
    void PlacePages();

    /// In pages, so that it holds when the window is resized.
    double m_position = 0;
    Tween m_curTween;
};

} // namespace Velmora::QEV::UI::Widget
