#pragma once

#include "QEV/UI/Widget/Scrolling/NestedScrollRect.h"
#include "QEV/UI/Widget/Scrolling/Swipe.h"

namespace Velmora::QEV::UI::Widget {

/// One page of a `SwipableContentFeedContainer`: it scrolls up and down, and reports swipes across it.
class SwipableContentFeed : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::NestedScrollRect*, scroll)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::Swipe*, swipe)
    /// Whether `show` is emitted only on the first arrival.
    TEMPLATE_SETTING(bool, showOnce)

public:
    using Component::Component;

    /// `onScrollTopOut` is called when the page is pulled down past its top.
    void Init(std::function<void()> onScrollTopOut, std::function<void(bool)> onSwipe, ScrollView* parentScroll);

    /// The parent of the page's entries.
    QQuickItem* Content() const { return m_scroll->Content(); }
    NestedScrollRect* Scroll() const { return m_scroll; }

    void OnShow();
    void OnHide() { emit hide(); }

    /// A page that routes its drags to the outer view does not swipe.
    void ToggleRouteToParent(bool toggled);
    void ToggleEnabled(bool toggled);

signals:
    void show();
    void hide();

protected:
    void OnCreated() override;

private:
    void OnContentScrollValueChanged(QPointF newPos);

    bool m_shown = false;
    double m_lastScrollYPos = 1;
    std::function<void()> m_onScrollTopOut;
};

} // namespace Velmora::QEV::UI::Widget
