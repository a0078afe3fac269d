#pragma once

#include "Platform/Scene/Scrolling/ScrollView.h"

namespace Velmora::QEV::UI::Widget {

/// A sideways scroll view that may lie in a vertical one. The first step of a drag decides which of them gets it.
class NestedScrollRectInner : public ScrollView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrollView::ScrollView;

    bool IsInteractive() const override { return ScrollView::IsInteractive() && !m_sendToOuter; }

protected:
    void OnStarted() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void OnDrag(QPointF distance);
    void SetSendToOuter(bool send);

    QPointer<ScrollView> m_outerScroll;
    bool m_sendToOuter = false;
    bool m_enteringDrag = false;
};

} // namespace Velmora::QEV::UI::Widget
