#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Tween.h"

#include <QPointer>
#include <QQuickItem>

namespace Velmora::QEV::UI::Widget {

/// Marks an item for a `ContentFadeIn`, and keeps it transparent until a fade reaches it.
///
///     VCard { id: root; ContentFadeInItem { canvasGroup: root } }
class ContentFadeInItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// What is faded: by default the item in which the mark is declared.
    TEMPLATE_SETTING(QQuickItem*, canvasGroup)

public:
    using Behaviour::Behaviour;

    QQuickItem* CanvasGroup() const { return m_canvasGroup ? m_canvasGroup : Item(); }
    void OnComplete() { emit completeAction(); }

signals:
    void completeAction();

protected:
    void OnCreated() override;
};

/// Fades in the marked items of a container, each a little after the one before.
class ContentFadeIn : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, contentContainer)
    TEMPLATE_SETTING(bool, activateOnStart, true)
    TEMPLATE_SETTING(double, startAlpha, 0)
    TEMPLATE_SETTING(double, targetAlpha, 1)
    TEMPLATE_SETTING(double, fadeDelay, 0.3)
    TEMPLATE_SETTING(double, fadeTime, 0.75)
    TEMPLATE_SETTING(QEasingCurve, ease, QEasingCurve::InOutCubic)

public:
    using Behaviour::Behaviour;

    /// With `includeNew` the container's visible items are collected afresh.
    Q_INVOKABLE void FadeInContent(bool includeNew);
    /// Fades the first marked item at or below `obj`, as the one at position `delay` of a cascade.
    Q_INVOKABLE void FadeInItem(QQuickItem* obj, int delay);
    Q_INVOKABLE void ResetItems();

signals:
    /// A fade started by `FadeInItem` has ended.
    void completeAction();

protected:
    void OnCreated() override { CollectItems(); }
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void CollectItems();
    Tween Fade(ContentFadeInItem* item, qsizetype position);

    QList<QPointer<ContentFadeInItem>> m_fadeInItems;
    QHash<const ContentFadeInItem*, Tween> m_activeTweens;
};

} // namespace Velmora::QEV::UI::Widget
