#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "Platform/Scene/Tween.h"

#include <QQmlComponent>

namespace Velmora::Common::UI::Widget {

/// Emits `pull` when a scroll view is pulled down far enough and let go.
class PullToRefresh : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::ScrollView*, scrollRect)
    /// Shown in the viewport while letting go would refresh.
    TEMPLATE_SETTING(QQmlComponent*, refreshIconPrefab)
    /// How far the content must move, which is about half as far as the finger does.
    TEMPLATE_SETTING(double, triggerDistance, 400)
    TEMPLATE_SETTING(double, scrollAnchorResetSpeed, 0.5)

public:
    using Behaviour::Behaviour;

signals:
    void pull();

protected:
    void OnStarted() override;
    void OnDisabled() override { ShowIcon(false); }

private:
    bool HasPassedPoint() const;
    void ShowIcon(bool shown);
    void OnReleased();

    double m_initialYPos = 0;
    QPointer<QQuickItem> m_refreshIcon;
    Tween m_reset;
};

} // namespace Velmora::Common::UI::Widget
