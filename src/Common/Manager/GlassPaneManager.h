#pragma once

#include "Common/UI/Widget/Overlay/GlassPane.h"
#include "Common/UI/Widget/Overlay/TextTooltipWidget.h"
#include "Common/UI/Widget/Overlay/ToastWidget.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"

#include <QQmlComponent>
#include <QQueue>

namespace Velmora::Common::Manager {

/// Owns the layer above everything: the glass that swallows taps, a queue of toasts, and tooltips.
class GlassPaneManager : public Behaviour, public Singleton<GlassPaneManager> {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::Common::UI::Widget::GlassPane*, glassPane)
    TEMPLATE_PART(QQmlComponent*, tooltipPrefab)
    TEMPLATE_PART(QQmlComponent*, toastPrefab)
    // For trying a look out: each shows one sample and turns itself off.
    TEMPLATE_SETTING(bool, sendToast, false)
    TEMPLATE_SETTING(bool, sendTooltip, false)

public:
    using Toast = UI::Widget::Toast;
    using ToastLength = UI::Widget::ToastLength;

    using Behaviour::Behaviour;

    // Not counted: one unblock undoes any number of blocks.
    void BlockTaps();
    void UnblockTaps();
    bool IsBlockingTaps() const { return m_glassPane && m_glassPane->IsGlassActive(); }

    void QueueToast(const QString& bodyText, ToastLength length);
    /// Also removes the toast on screen.
    void ClearToastQueue();
    bool IsToastPlaying() const { return !m_toastQueue.isEmpty() || CurrentToastWidget(); }
    UI::Widget::ToastWidget* CurrentToastWidget() const;
    /// While paused, no new toast starts.
    void SetToastPaused(bool paused);
    bool ToastPaused() const { return m_toastPaused; }

    /// Builds a tooltip at that place, moved as far as needed to stay on the glass. The caller destroys it.
    UI::Widget::TextTooltipWidget* ShowRawTextTooltip(const QString& text, QPointF positionAt);

protected:
    void OnCreated() override;
    void FixedUpdate() override;

private:
    void Wake() { SetUpdating(FramePhase::Fixed, true); }

    QQueue<Toast> m_toastQueue;
    QPointer<UI::Widget::ToastWidget> m_currentToastWidget;
    bool m_toastPaused = false;
};

} // namespace Velmora::Common::Manager
