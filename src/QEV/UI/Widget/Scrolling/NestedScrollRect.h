#pragma once

#include "Platform/Scene/Scrolling/ScrollView.h"

namespace Velmora::QEV::UI::Widget {

/// A scroll view inside another one, which can leave its drags to the outer view.
class NestedScrollRect : public ScrollView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrollView::ScrollView;

    bool ShouldRouteToParentScroll() const { return m_shouldRouteToParentScroll; }
    /// A drag in progress ends here: it never goes on in the other view.
    void SetShouldRouteToParentScroll(bool route);
    void SetParentScroll(ScrollView* parentScroll);

    bool IsInteractive() const override;

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    bool m_shouldRouteToParentScroll = false;
    QPointer<ScrollView> m_parentScroll;
};

} // namespace Velmora::QEV::UI::Widget
