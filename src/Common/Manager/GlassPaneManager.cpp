/*
 * Shows queued toasts one at a time and places tooltips on the glass. Queuing a toast, changing
 * the pause or setting a sample switch wakes the fixed update, which starts the next toast once
 * the previous widget is gone and keeps running only while it has toasts to start. Tooltips bypass
 * the queue and are built at once.
 */
#include "Common/Manager/GlassPaneManager.h"

#include "Platform/Scene/Templates.h"

namespace Velmora::Common::Manager {
namespace {

/// How far a span must move to lie inside the glass or, when it is the longer one, to cover it.
qreal ShiftInto(qreal glassStart, qreal glassEnd, qreal start, qreal end)
{
    // The two differences are the shifts that align the starts and the ends; the result is the
    // value between them nearest to zero. For glass 0 to 100, a span 90 to 120 gives -90 and -20,
    // so it moves by -20 to 70 to 100. A longer span -10 to 130 gives 10 and -30, so it stays.
    const auto [least, most] = std::minmax({glassStart - start, glassEnd - end});
    return std::clamp(0.0, least, most);
}

} // namespace

using namespace UI::Widget;

void GlassPaneManager::OnCreated()
{
    UnblockTaps();
    connect(this, &GlassPaneManager::sendToastChanged, this, &GlassPaneManager::Wake);
    connect(this, &GlassPaneManager::sendTooltipChanged, this, &GlassPaneManager::Wake);
    Wake();
}

void GlassPaneManager::BlockTaps()
{
    if (m_glassPane)
        m_glassPane->SetGlassActive(true);
}

void GlassPaneManager::UnblockTaps()
{
    if (m_glassPane)
        m_glassPane->SetGlassActive(false);
}

void GlassPaneManager::QueueToast(const QString& bodyText, ToastLength length)
{
    m_toastQueue.enqueue({bodyText, length});
    Wake();
}

void GlassPaneManager::ClearToastQueue()
{
    m_toastQueue.clear();
    Destroy(m_currentToastWidget);
}

ToastWidget* GlassPaneManager::CurrentToastWidget() const
{
    return IsAlive(m_currentToastWidget) ? m_currentToastWidget.data() : nullptr;
}

void GlassPaneManager::SetToastPaused(bool paused)
{
    m_toastPaused = paused;
    Wake();
}

void GlassPaneManager::FixedUpdate()
{
    if (m_glassPane && !CurrentToastWidget() && !m_toastPaused && !m_toastQueue.isEmpty()) {
        m_currentToastWidget = Instantiate<ToastWidget>(m_toastPrefab, m_glassPane->ToastRoot());
        m_currentToastWidget->Init(m_toastQueue.dequeue());
    }
    // Exchanging resets the switch as it is read, so each setting shows one sample.
    if (std::exchange(m_sendToast, false))
        QueueToast("This is how a toast looks.", ToastLength::Normal);
    if (std::exchange(m_sendTooltip, false))
        ShowRawTextTooltip("Hey, that's cool!", {-1000, 0});
    // Comes last so that a sample toast queued just above keeps the update running.
    SetUpdating(FramePhase::Fixed, m_glassPane && !m_toastPaused && !m_toastQueue.isEmpty());
}

TextTooltipWidget* GlassPaneManager::ShowRawTextTooltip(const QString& text, QPointF positionAt)
{
    if (!m_glassPane)
        return nullptr;
    QQuickItem* root = m_glassPane->HighlightRoot();
    auto* tooltip = Instantiate<TextTooltipWidget>(m_tooltipPrefab, root);
    tooltip->InitRaw(text);
    tooltip->setPosition(positionAt);

    // Both rectangles are measured in the root's coordinates, after the tooltip has its text and
    // first position, so their edges can be compared.
    const auto rectOf = [root](const QQuickItem* item) { return item->mapRectToItem(root, item->boundingRect()); };
    const QRectF glass = rectOf(m_glassPane->GlassRect());
    const QRectF bubble = rectOf(tooltip->BackgroundRect());
    tooltip->setPosition(positionAt
                         + QPointF(ShiftInto(glass.left(), glass.right(), bubble.left(), bubble.right()),
                                   ShiftInto(glass.top(), glass.bottom(), bubble.top(), bubble.bottom())));
    return tooltip;
}

} // namespace Velmora::Common::Manager

#include "moc_GlassPaneManager.cpp"
