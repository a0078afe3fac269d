#include "Common/Manager/FocusKeeper.h"

#include "Common/UI/Dialog/AbstractDialog.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/FrameLoop.h"
#include "Platform/Core/Liveness.h"
#include "Platform/Scene/Accessibility.h"

#include <QAccessible>
#include <QQmlProperty>
#include <QQuickWindow>

namespace Velmora::Common::Manager {
namespace {

/// Long enough for a page to slide in and a saved switch to come back, short enough that a lost wait costs nothing.
constexpr double PatienceSeconds = 4;
/// How long a control that went is looked for under its name, as a list that is filled again brings it back.
constexpr double RebuildSeconds = 1;
/// How often the tab order is walked while nothing in it will do: a walk visits every item of the window.
constexpr double LookEverySeconds = 0.1;

bool IsArea(const QQuickItem* item)
{
    return qobject_cast<const UI::Dialog::AbstractDialog*>(item)
           || qobject_cast<const UI::Screen::AbstractScreen*>(item);
}

QQuickItem* AreaOf(QQuickItem* item)
{
    while (item && !IsArea(item))
        item = item->parentItem();
    return item;
}

} // namespace

FocusKeeper::FocusKeeper(QQuickWindow* window, Areas areas, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_areas(std::move(areas))
{
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::OnFocusChanged, Qt::QueuedConnection);
}

bool FocusKeeper::IsControl(const QQuickItem* item)
{
    return item && IsAlive(item) && item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

void FocusKeeper::SetTitle(QQuickItem* area, const QString& title)
{
    if (!area || !qmlContext(area))
        return;
    QQmlProperty::write(area, "Accessible.role", QAccessible::Pane, qmlContext(area));
    QQmlProperty::write(area, "Accessible.name", title, qmlContext(area));
}

QString FocusKeeper::NameOf(const QQuickItem* item)
{
    const QObject* accessible = item ? AccessibleOf(item) : nullptr;
    const QString name = accessible ? accessible->property("name").toString() : QString();
    return name.isEmpty() && item ? item->property("text").toString() : name;
}

Qt::FocusReason FocusKeeper::Reason(bool forward) const
{
    // Only a focus that the keyboard moved shows its ring.
    if (!m_keyboardInUse)
        return Qt::OtherFocusReason;
    return forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
}

void FocusKeeper::Into(QQuickItem* area, Spot spot, bool keepOutsideFocus)
{
    const bool samePlacing = m_pending && m_pending->area == area && !spot.control && spot.name.isEmpty();
    if (!samePlacing)
        m_pending = Pending{area, std::move(spot), keepOutsideFocus, Clock::RealTime() + PatienceSeconds};
    m_nextLook = 0;
    Settle();
}

FocusKeeper::Spot FocusKeeper::SpotIn(const QQuickItem* area) const
{
    QQuickItem* focused = m_window->activeFocusItem();
    if (area && IsControl(focused) && area->isAncestorOf(focused))
        return {focused, NameOf(focused)};
    if (area && m_lastArea == area)
        return {m_last, m_lastName};
    return {};
}

QQuickItem* FocusKeeper::TabStart() const
{
    const bool lost = !IsControl(m_window->activeFocusItem());
    return lost && IsAlive(m_last) && m_areas.inReach(m_last) ? m_last.data() : nullptr;
}

void FocusKeeper::OnFocusChanged()
{
    QQuickItem* focused = m_window->activeFocusItem();
    if (IsControl(focused)) {
        if (focused != m_last) {
            disconnect(m_lastHidden);
            // Qt 6.4 leaves the focus on an item that is hidden, where keys act unseen and the next Tab is lost.
            m_lastHidden = connect(focused, &QQuickItem::visibleChanged, this, &FocusKeeper::OnFocusChanged,
                                   Qt::QueuedConnection);
        }
        m_last = focused;
        m_lastName = NameOf(focused);
        m_lastArea = AreaOf(focused);
        return;
    }
    // The focused control went out of use: put the focus back on it once it is enabled again, on its neighbour if it
    // was hidden, or on the control that took its place if it was destroyed.
    if (!m_pending && (m_last || !m_lastName.isEmpty()))
        Into(m_lastArea ? m_lastArea.data() : m_areas.front(), {m_last, m_lastName});
}

void FocusKeeper::Settle()
{
    if (!m_pending)
        return Wait(false);
    const double now = Clock::RealTime();
    const bool late = now > m_pending->deadline;
    QQuickItem* target = nullptr;
    if (QQuickItem* area = PlacingArea(*m_pending); !area || (area->isVisible() && m_areas.ready(area))) {
        if (late || now >= m_nextLook) {
            m_nextLook = now + LookEverySeconds;
            target = Target(*m_pending, area, late);
        }
    }
    if (!target && late) {
        // What was waited for never came: anything in reach is better than nothing.
        if (!IsControl(m_window->activeFocusItem()))
            target = NextControl(m_window->contentItem(), true, nullptr);
        m_pending.reset();
    }
    if (target)
        Give(target);
    Wait(m_pending.has_value());
}

QQuickItem* FocusKeeper::PlacingArea(const Pending& pending) const
{
    return IsAlive(pending.area) ? pending.area.data() : m_areas.front();
}

QQuickItem* FocusKeeper::Target(const Pending& pending, QQuickItem* area, bool late) const
{
    QQuickItem* focused = m_window->activeFocusItem();
    if (pending.keepOutsideFocus && IsControl(focused) && !AreaOf(focused) && m_areas.inReach(focused))
        return focused;
    if (QQuickItem* control = pending.spot.control; IsAlive(control) && m_areas.inReach(control)) {
        // Greyed for a moment, as a switch is while its change is saved, it gets the focus back once it is enabled.
        if (control->isVisible() && control->activeFocusOnTab() && (control->isEnabled() || !late))
            return control->isEnabled() ? control : nullptr;
        if (QQuickItem* next = NextControl(control, true, AreaOf(control)))
            return next;
    }
    const QString& name = pending.spot.name;
    if (!name.isEmpty()) {
        const auto named = [&name](const QQuickItem* item) { return NameOf(item) == name; };
        if (QQuickItem* found = NextControl(area ? area : m_window->contentItem(), true, area, named))
            return found;
        // A list that is filled again brings its control back a little later.
        if (Clock::RealTime() < pending.deadline - PatienceSeconds + RebuildSeconds)
            return nullptr;
    }
    return area ? NextControl(area, true, area) : nullptr;
}

QQuickItem* FocusKeeper::NextControl(QQuickItem* from, bool forward, const QQuickItem* area,
                                     const std::function<bool(const QQuickItem*)>& accept) const
{
    // The chain runs through the whole window and wraps around, so it comes back to where it started.
    QSet<const QQuickItem*> seen{from};
    for (QQuickItem* item = from->nextItemInFocusChain(forward); item && !seen.contains(item);
         item = item->nextItemInFocusChain(forward)) {
        seen.insert(item);
        if (IsControl(item) && (!area || area->isAncestorOf(item)) && m_areas.inReach(item)
            && (!accept || accept(item)))
            return item;
    }
    return nullptr;
}

void FocusKeeper::Give(QQuickItem* control)
{
    m_pending.reset();
    if (!control->hasActiveFocus())
        control->forceActiveFocus(Reason());
    // Qt hands a control that is enabled again its focus back itself, but without the ring that the keyboard shows.
    else if (m_keyboardInUse && control->property("focusReason").isValid())
        control->setProperty("focusReason", Reason());
}

void FocusKeeper::Wait(bool on)
{
    if (on == m_waiting)
        return;
    m_waiting = on;
    if (on)
        FrameLoop::Subscribe(FramePhase::Late, this, [this] { Settle(); });
    else
        FrameLoop::Unsubscribe(FramePhase::Late, this);
}

} // namespace Velmora::Common::Manager

#include "moc_FocusKeeper.cpp"
