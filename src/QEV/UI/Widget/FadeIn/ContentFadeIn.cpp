/*
 * Gathers the marks below a container in tree order and fades in their items, with a delay that
 * grows with the position in the list. `m_activeTweens` maps each mark to its latest fade, so that
 * a new fade, a reset or the end of the behaviour can stop it.
 */
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"

namespace Velmora::QEV::UI::Widget {

namespace {

// Depth first: an item's own marks come before those of its children, which sets the order of the
// cascade. With `visibleOnly`, a hidden item drops its whole subtree.
void Collect(const QQuickItem* item, bool visibleOnly, QList<QPointer<ContentFadeInItem>>& found)
{
    if (visibleOnly && !item->isVisible())
        return;
    for (auto* mark : item->findChildren<ContentFadeInItem*>(Qt::FindDirectChildrenOnly))
        found.append(mark);
    for (const QQuickItem* child : item->childItems())
        Collect(child, visibleOnly, found);
}

} // namespace

void ContentFadeInItem::OnCreated()
{
    if (CanvasGroup())
        CanvasGroup()->setOpacity(0);
}

void ContentFadeIn::OnStarted()
{
    if (m_activateOnStart)
        FadeInContent(false);
}

void ContentFadeIn::OnDestroyed()
{
    for (const Tween& tween : std::as_const(m_activeTweens))
        tween.Kill();
}

void ContentFadeIn::CollectItems()
{
    if (!IsAlive(m_contentContainer))
        return;
    m_fadeInItems.clear();
    // Inside a hidden container everything counts as hidden, and would stay transparent once it is shown.
    Collect(m_contentContainer, m_contentContainer->isVisible(), m_fadeInItems);
}

void ContentFadeIn::FadeInContent(bool includeNew)
{
    if (includeNew)
        CollectItems();
    for (qsizetype i = 0; i < m_fadeInItems.size(); ++i) {
        // A mark that has gone since it was collected is skipped but still counts as a position,
        // so the others keep their delays.
        if (const auto item = m_fadeInItems[i]; IsAlive(item))
            Fade(item, i).OnComplete([item] { item->OnComplete(); });
    }
}

void ContentFadeIn::FadeInItem(QQuickItem* obj, int delay)
{
    QList<QPointer<ContentFadeInItem>> items;
    if (obj)
        Collect(obj, false, items);
    // Without a mark nothing plays, and `completeAction` is not emitted.
    if (!items.isEmpty())
        Fade(items.first(), delay).OnComplete([this] { emit completeAction(); });
}

void ContentFadeIn::ResetItems()
{
    for (const auto& item : std::as_const(m_fadeInItems)) {
        m_activeTweens.take(item).Kill();
        if (IsAlive(item))
            item->CanvasGroup()->setOpacity(m_startAlpha);
    }
}

Tween ContentFadeIn::Fade(ContentFadeInItem* item, qsizetype position)
{
    m_activeTweens.take(item).Kill();
    // Fades that have ended stay in the map until this sweep, as their completion does not remove
    // them.
    m_activeTweens.removeIf([](const auto& entry) { return !entry.value().IsActive(); });
    // With a delay of 0.3, position 0 starts at once and position 2 waits 0.6.
    const Tween fade = Tweens::Fade(item->CanvasGroup(), m_targetAlpha, m_fadeTime)
                           .From(m_startAlpha)
                           .SetDelay(m_fadeDelay * double(position))
                           .SetEase(m_ease);
    m_activeTweens.insert(item, fade);
    return fade;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ContentFadeIn.cpp"
