#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "Platform/Scene/Tween.h"

#include <QColor>
#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// One practice on a `TrackingBar`.
class TrackingSegment : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// An item with a `color`.
    TEMPLATE_PART(QQuickItem*, fillImage)
    TEMPLATE_SETTING(QColor, emptyColor)
    TEMPLATE_SETTING(QColor, filledColor)
    TEMPLATE_SETTING(double, tweenTime)

public:
    using Component::Component;

    void Fill() { TurnTo(m_filledColor); }
    void Empty() { TurnTo(m_emptyColor); }

private:
    void TurnTo(const QColor& color);

    Tween m_curTween;
};

/// A labelled row of segments, of which the first are filled.
class TrackingBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, segmentPrefab)
    TEMPLATE_PART(QQuickItem*, segmentContainer)
    VIEW_STATE(QString, label)

public:
    using Component::Component;

    void Init(int totalSegments, int filledSegments, const QString& labelText);
};

/// A numbered pip that turns into a tick.
class TrackingPip : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, indexText)
    VIEW_STATE(bool, checked)

public:
    using Component::Component;

    void Init(int index, bool toggled);
};

} // namespace Velmora::QEV::UI::Widget
