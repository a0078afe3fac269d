#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora {

/// What code sees of a Flickable: its position, its drags, and a wheel that scrolls by steps as a desktop's does.
///
/// The normalised position is 1 at the top and 0 at the bottom (0 at the left), and leaves that range while the
/// content is pulled past an end. Content that fits the view is at the top.
class ScrollView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable MEMBER m_flickable REQUIRED)
    /// The parent of the rows.
    Q_PROPERTY(QQuickItem* container MEMBER m_container)
    /// Whether the user can scroll. Unlike `enabled`, it leaves the controls inside working.
    Q_PROPERTY(bool scrollEnabled READ IsScrollEnabled WRITE SetScrollEnabled NOTIFY interactiveChanged)
    /// What the template binds the Flickable's own `interactive` to.
    Q_PROPERTY(bool interactive READ IsInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(qreal verticalNormalizedPosition READ VerticalNormalizedPosition WRITE SetVerticalNormalizedPosition
                   NOTIFY valueChanged)
    Q_PROPERTY(qreal horizontalNormalizedPosition READ HorizontalNormalizedPosition WRITE
                   SetHorizontalNormalizedPosition NOTIFY valueChanged)
    Q_PROPERTY(qreal contentY READ ContentY WRITE SetContentY NOTIFY valueChanged)

public:
    using Component::Component;

    QQuickItem* Content() const { return m_container; }
    QQuickItem* Viewport() const { return m_flickable; }

    /// How far the content has moved up; negative while it is pulled down past its top.
    qreal ContentY() const { return Read("contentY"); }
    void SetContentY(qreal y);
    qreal ContentHeight() const { return Read("contentHeight"); }
    qreal ViewportHeight() const { return Read("height"); }

    qreal VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(qreal position);
    qreal HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(qreal position);

    /// Moves the view, no further than its ends. False when it was there already.
    bool ScrollBy(QPointF distance);
    Q_INVOKABLE void EnsureVisible(QQuickItem* item);

    bool IsScrollEnabled() const { return m_scrollEnabled; }
    void SetScrollEnabled(bool enabled);
    virtual bool IsInteractive() const { return m_scrollEnabled && !m_cancellingDrag; }
    bool IsDragging() const { return m_dragging; }

    /// Lets the view run on past the end of the content, for a list that adds its rows as they come into view.
    void SetRoomBelow(qreal height);

    void StopMovement();
    /// Ends the drag in progress: the rest of the gesture moves neither this view nor one around it.
    void CancelDrag();

signals:
    /// The position or the extent has changed; carries the normalised position.
    void valueChanged(QPointF position);
    void dragStarted();
    void dragEnded();
    void interactiveChanged();

protected:
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    virtual void OnBeginDrag() {}
    virtual void OnEndDrag() {}
    /// A step of the wheel or a page key. False leaves it to the view around this one.
    virtual bool OnScroll(QPointF distance) { return ScrollBy(distance); }

private slots:
    void ReportValue();
    void ReportDragging();
    void RevealFocus();

private:
    qreal Read(const char* name) const;
    QSizeF Range() const;

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickItem> m_container;
    bool m_scrollEnabled = true;
    bool m_cancellingDrag = false;
    bool m_dragging = false;
};

} // namespace Velmora
