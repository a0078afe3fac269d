#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// One tab of a `TabSelector`. A screen reacts to its `selectedEvent`.
class TabButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QColor, toggledOnColor)
    TEMPLATE_SETTING(QColor, toggledOffColor)
    VIEW_STATE(bool, toggled)

public:
    using Component::Component;

    void Init(std::function<void()> tabSelectorCallback) { m_tabSelectorCallback = std::move(tabSelectorCallback); }
    Q_INVOKABLE void OnSelected();
    void SetToggled(bool toggled) { m_toggled = toggled; }

signals:
    void selectedEvent();

private:
    std::function<void()> m_tabSelectorCallback;
};

/// A bar of tabs of equal width, with a highlight that slides to the selected one. It starts by selecting the first.
class TabSelector : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the tabs, which is as wide as the selector.
    TEMPLATE_PART(QQuickItem*, tabs)
    /// The highlight.
    TEMPLATE_SETTING(QQuickItem*, selectedTab)
    TEMPLATE_SETTING(double, tweenTime)
    TEMPLATE_SETTING(QEasingCurve, tweenEase, QEasingCurve::InOutCubic)

public:
    using Component::Component;

    /// Both ignore an index outside the tabs.
    Q_INVOKABLE void SelectTab(int index);
    Q_INVOKABLE void SelectTabWithoutNotify(int index);

protected:
    void OnCreated() override;

private:
    QList<TabButton*> Tabs() const;
    Task<> TabSelected(int index);
    void PlaceTabs();

    /// In tabs, so that it holds when the window is resized.
    double m_highlightPosition = 0;
    Tween m_curTween;
};

} // namespace Velmora::QEV::UI::Widget
