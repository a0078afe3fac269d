/*
 * Fades a loader in and out and runs its endless icon flip. SetLoading animates and ForceLoading
 * switches at once; both end in SetFlipping, which plays or pauses the one sequence that BuildFlip
 * prepares at creation. Being enabled or disabled also drives the loading state.
 */
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

#include "Common/UI/Widget/Loader/ScaleFade.h"

namespace Velmora::QEV::UI::Widget {

namespace ScaleFade = Common::UI::Widget::ScaleFade;

void LoaderWidget::SetLoading(bool loading)
{
    if (loading == isLoading())
        return;
    m_isLoading = loading;
    // Only showing is delayed. The flip starts after the fade in and stops after the fade out, so
    // the pictures keep moving while they vanish.
    ScaleFade::Animate(m_loaderCanvas, loading, 1, m_fadeInOutDuration, m_tweenEase)
        .SetDelay(loading ? m_fadeDelay : 0)
        .OnComplete([this, loading] { SetFlipping(loading); });
}

void LoaderWidget::ForceLoading(bool loading)
{
    m_isLoading = loading;
    ScaleFade::Set(m_loaderCanvas, loading, 1);
    SetFlipping(loading);
}

void LoaderWidget::OnCreated()
{
    if (m_icons.isEmpty())
        ForceLoading(false);
    else if (m_icons.size() > 1)
        BuildFlip();
}

void LoaderWidget::OnEnabled()
{
    // During a fade in the opacity is below 1, and the completion set in SetLoading starts the
    // flip instead.
    if (isLoading())
        SetFlipping(m_loaderCanvas->opacity() == 1);
    else if (m_playOnEnable)
        SetLoading(true);
}

void LoaderWidget::OnDisabled()
{
    SetLoading(false);
}

void LoaderWidget::BuildFlip()
{
    m_curLoopingSequence = Tweens::Sequence(this).SetLoops(Tween::Forever);
    const int count = int(m_icons.size());
    // With an odd number of icons it takes two rounds until the same picture is in front again.
    for (int i = 0; i < (count % 2 == 0 ? count : 2 * count); ++i) {
        const bool even = i % 2 == 0;
        const auto wipe = [this](double share) { m_frontMask = share; };
        m_curLoopingSequence.AppendInterval(m_iconSpinPause)
            .Append(
                Tweens::Number(this, even ? 1 : 0, even ? 0 : 1, m_iconSpinInOutDuration, wipe).SetEase(m_tweenEase))
            .AppendCallback([this, even, follower = (i + 2) % count] {
                m_frontFillsClockwise = even;
                (even ? m_frontImage : m_backImage) = follower;
            });
    }
    m_curLoopingSequence.Pause();
}

void LoaderWidget::SetFlipping(bool flipping)
{
    flipping&& IsActive() ? m_curLoopingSequence.Play() : m_curLoopingSequence.Pause();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_LoaderWidget.cpp"
