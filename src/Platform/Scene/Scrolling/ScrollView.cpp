/*
 * Wraps a Flickable that is driven by property name, and adds wheel and page-key scrolling,
 * normalised positions and scrolling to the focused item. Wheel and key input become a distance in
 * content pixels and go to `OnScroll`, while `ScrollBy` does the clamped move and tells whether
 * anything moved. The Flickable's notify signals come back through `ReportValue` and
 * `ReportDragging`, which pass them on as this class's signals. Connections and the event filter
 * are set up once, on completion.
 */
#include "Platform/Scene/Scrolling/ScrollView.h"

#include "Platform/Core/Liveness.h"

#include <QQmlProperty>
#include <QQuickWindow>

namespace Velmora {
namespace {

constexpr qreal PixelsPerWheelNotch = 80;
// A page key moves 510 pixels in a view 600 high, so 90 pixels of the old content stay in sight.
constexpr qreal PageShare = 0.85;
constexpr qreal RevealMargin = 16;

// The sign turns because a positive wheel delta moves towards the start. Exact pixel deltas are
// preferred; otherwise one notch of -120 gives 80 pixels down.
QPointF ScrollDistance(const QWheelEvent& wheel)
{
    if (!wheel.pixelDelta().isNull())
        return -wheel.pixelDelta();
    return -QPointF(wheel.angleDelta()) * PixelsPerWheelNotch / QWheelEvent::DefaultDeltasPerStep;
}

} // namespace

void ScrollView::componentComplete()
{
    // Flickable's class is private to Qt Quick, so it is reached through its properties.
    for (const char* name : {"contentX", "contentY", "contentHeight", "height"})
        QQmlProperty(m_flickable, name).connectNotifySignal(this, SLOT(ReportValue()));
    QQmlProperty(m_flickable, "dragging").connectNotifySignal(this, SLOT(ReportDragging()));
    m_flickable->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &ScrollView::RevealFocus);
    // Called last, so that whatever the base sets off finds the connections in place.
    Component::componentComplete();
}

qreal ScrollView::Read(const char* name) const
{
    return m_flickable ? m_flickable->property(name).toReal() : 0;
}

QSizeF ScrollView::Range() const
{
    // Content 1000 high in a view of 600 can travel 400; content that fits gives 0 instead of a
    // negative range.
    return QSizeF(Read("contentWidth") - Read("width"), ContentHeight() - ViewportHeight()).expandedTo({0, 0});
}

void ScrollView::SetContentY(qreal y)
{
    if (m_flickable)
        m_flickable->setProperty("contentY", y);
}

// 1 is the top and 0 the bottom: offset 100 in a range of 400 gives 0.75. Without a range, an
// overshoot is measured against the view's height, at least 1 to avoid dividing by zero.
qreal ScrollView::VerticalNormalizedPosition() const
{
    const qreal range = Range().height();
    return 1 - ContentY() / (range > 0 ? range : std::max(1.0, ViewportHeight()));
}

void ScrollView::SetVerticalNormalizedPosition(qreal position)
{
    SetContentY((1 - position) * Range().height());
}

qreal ScrollView::HorizontalNormalizedPosition() const
{
    const qreal range = Range().width();
    return range > 0 ? Read("contentX") / range : 0;
}

void ScrollView::SetHorizontalNormalizedPosition(qreal position)
{
    if (m_flickable)
        m_flickable->setProperty("contentX", position * Range().width());
}

bool ScrollView::ScrollBy(QPointF distance)
{
    const auto move = [this](const char* position, qreal by, qreal range) {
        const qreal before = Read(position);
        const qreal target = std::clamp(before + by, 0.0, range);
        // Read back: a view that keeps to whole pixels never quite reaches an end that lies between two.
        return by != 0 && target != before && m_flickable->setProperty(position, target) && Read(position) != before;
    };
    // Moved before the return expression, because `||` would skip the second axis once the first
    // had moved.
    const bool movedAcross = move("contentX", distance.x(), Range().width());
    // The bottom margin counts as extra travel here but not in `Range`, so the normalised position
    // can fall below 0 there.
    return move("contentY", distance.y(), Range().height() + Read("bottomMargin")) || movedAcross;
}

void ScrollView::EnsureVisible(QQuickItem* item)
{
    if (!item || !m_flickable)
        return;
    const QRectF rect = item->mapRectToItem(m_flickable, item->boundingRect())
                            .adjusted(-RevealMargin, -RevealMargin, RevealMargin, RevealMargin);
    // Of an item larger than the view, its start is shown.
    const auto overhang = [](qreal start, qreal end, qreal size) { return std::min(start, std::max(0.0, end - size)); };
    // In a view 400 high, a rect from 364 to 456 scrolls by 56, one starting at -30 by -30, and
    // one that fits inside by 0.
    ScrollBy({overhang(rect.left(), rect.right(), m_flickable->width()),
              overhang(rect.top(), rect.bottom(), m_flickable->height())});
}

void ScrollView::RevealFocus()
{
    // The focus signal covers the whole application, so the item must be in this window and inside
    // this Flickable.
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    // Scrolling to what a finger is on would pull it from under that finger.
    if (focused && m_flickable && m_flickable->isAncestorOf(focused)
        && QGuiApplication::mouseButtons() == Qt::NoButton) {
        EnsureVisible(focused);
    }
}

void ScrollView::SetScrollEnabled(bool enabled)
{
    if (std::exchange(m_scrollEnabled, enabled) != enabled)
        emit interactiveChanged();
}

void ScrollView::SetRoomBelow(qreal height)
{
    if (m_flickable)
        m_flickable->setProperty("bottomMargin", height);
}

void ScrollView::StopMovement()
{
    QMetaObject::invokeMethod(m_flickable, "cancelFlick");
}

void ScrollView::CancelDrag()
{
    StopMovement();
    if (!m_dragging || m_cancellingDrag)
        return;
    // Stays set until the queued step has run, so a second call in between returns early.
    m_cancellingDrag = true;
    emit interactiveChanged();
    // This may run inside the Flickable's own move handler, which takes the pointer again on its way out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flickable->ungrabMouse();
            m_flickable->ungrabTouchPoints();
            m_cancellingDrag = false;
            emit interactiveChanged();
        },
        Qt::QueuedConnection);
}

bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_flickable || event->type() != QEvent::Wheel)
        return Component::eventFilter(watched, event);
    QPointF distance = ScrollDistance(*static_cast<QWheelEvent*>(event));
    // In a view that scrolls sideways only, a plain vertical wheel is turned: (0, 80) becomes (80,
    // 0).
    if (Range().height() == 0 && Range().width() > 0 && distance.x() == 0)
        distance = distance.transposed();
    // Returning true keeps the event from the Flickable's own wheel handling; left unaccepted, it
    // can still go on to another item.
    event->setAccepted(IsInteractive() && OnScroll(distance));
    return true;
}

void ScrollView::keyPressEvent(QKeyEvent* event)
{
    const int direction = event->key() == Qt::Key_PageDown ? 1 : event->key() == Qt::Key_PageUp ? -1 : 0;
    // Other keys have direction 0 and stay unaccepted, so a parent item can handle them.
    event->setAccepted(direction != 0 && IsInteractive() && OnScroll({0, direction * PageShare * ViewportHeight()}));
}

void ScrollView::ReportValue()
{
    // Resizing triggers this too, but after destruction has begun nothing is emitted.
    if (IsAlive(this))
        emit valueChanged({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollView::ReportDragging()
{
    const bool dragging = m_flickable->property("dragging").toBool();
    // The exchange comes first, so the stored state stays current even when nothing is reported;
    // repeated notifications stop here.
    if (std::exchange(m_dragging, dragging) == dragging || !IsAlive(this))
        return;
    if (dragging) {
        OnBeginDrag();
        emit dragStarted();
    } else {
        OnEndDrag();
        emit dragEnded();
    }
}

} // namespace Velmora

#include "moc_ScrollView.cpp"
