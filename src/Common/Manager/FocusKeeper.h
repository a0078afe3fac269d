#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <optional>

class QQuickWindow;

namespace Velmora::Common::Manager {

/// Keeps the keyboard focus on a control that is showing and enabled: it goes into what opens, back to what opened it
/// when that closes, and, when the focused control goes away, to the same control rebuilt or to its nearest neighbour.
///
/// An area is a dialog or a screen. A control is an item that Tab stops at. Placing waits, a few seconds at most, until
/// the area has finished showing and the control is enabled, so that a reader never hears a control as it appears.
class FocusKeeper : public QObject {
    Q_OBJECT

public:
    /// Where the focus went when it left an area, to be found again when the area, or one made like it, comes back.
    struct Spot {
        QPointer<QQuickItem> control;
        QString name;
    };

    /// Whether an area may take the focus, and which one is in front; the dialog manager knows.
    struct Areas {
        std::function<QQuickItem*()> front;
        std::function<bool(const QQuickItem*)> ready;
        std::function<bool(const QQuickItem*)> inReach;
    };

    FocusKeeper(QQuickWindow* window, Areas areas, QObject* parent);

    /// Puts the focus into the area once it is ready: on the control of the spot, else on its first control. A control
    /// outside every area that holds the focus keeps it, as a tab of the bottom bar does.
    void Into(QQuickItem* area, Spot spot = {}, bool keepOutsideFocus = false);
    /// Where the focus is now within the area, or where it was last.
    Spot SpotIn(const QQuickItem* area) const;
    /// Called off while the user moves the focus himself.
    void Cancel() { m_pending.reset(); }
    /// Where Tab goes on from when the focus fell off a control that is still there.
    QQuickItem* TabStart() const;

    void SetKeyboardInUse(bool inUse) { m_keyboardInUse = inUse; }
    Qt::FocusReason Reason(bool forward = true) const;

    static bool IsControl(const QQuickItem* item);
    /// Has screen readers hear the area as a pane of that title, which they say as the focus enters it.
    static void SetTitle(QQuickItem* area, const QString& title);
    static QString NameOf(const QQuickItem* item);
    /// The first control at or after `from` in the tab order, inside `area` and in reach; null when there is none.
    QQuickItem* NextControl(QQuickItem* from, bool forward, const QQuickItem* area,
                            const std::function<bool(const QQuickItem*)>& accept = {}) const;

private:
    struct Pending {
        QPointer<QQuickItem> area;
        Spot spot;
        bool keepOutsideFocus = false;
        double deadline = 0;
    };

    void OnFocusChanged();
    void Settle();
    /// The area to place into: the one asked for while it is there, else the one in front.
    QQuickItem* PlacingArea(const Pending& pending) const;
    /// The control in the ready area to take the focus now; null to wait. Once `late`, a control that stays greyed is
    /// passed over.
    QQuickItem* Target(const Pending& pending, QQuickItem* area, bool late) const;
    void Give(QQuickItem* control);
    void Wait(bool on);

    QQuickWindow* m_window;
    Areas m_areas;
    std::optional<Pending> m_pending;
    QPointer<QQuickItem> m_last;
    QString m_lastName;
    QPointer<QQuickItem> m_lastArea;
    QMetaObject::Connection m_lastHidden;
    double m_nextLook = 0;
    bool m_keyboardInUse = false;
    bool m_waiting = false;
};

} // namespace Velmora::Common::Manager
