/*
 * Composes opacity animations on scene items: fading out and in around a change of content, fading
 * with a switch of visibility, and a rise and return. Most functions return the tween, so the
 * caller can extend it; `FadeReplaceAsync` awaits its fades instead.
 */
#include "Common/Util/TweenUtils.h"

#include "Platform/Core/Liveness.h"

#include <QQuickItem>

namespace Velmora::QEV::Util::TweenUtils {
namespace {

Tween Fade(QQuickItem* item, double opacity, double seconds, const TweenParams& params)
{
    return Tweens::Fade(item, opacity, seconds).SetEase(params.ease).SetDelay(params.delay).SetId(params.id);
}

} // namespace

// `fadeDuration` is the length of each fade, not of the whole, and both fades carry the ease and
// delay of `tweenParams`. `onFaded` runs between them, at opacity 0.
Tween FadeReplace(QQuickItem* item, double fadeDuration, const TweenParams& tweenParams, Callback onFaded)
{
    return Tweens::Sequence(item)
        .SetId(tweenParams.id)
        .Append(Fade(item, 0, fadeDuration, tweenParams))
        .AppendCallback(std::move(onFaded))
        .Append(Fade(item, 1, fadeDuration, tweenParams));
}

// The item is held by `QPointer` because it may be destroyed while the coroutine is suspended.
Task<> FadeReplaceAsync(QPointer<QQuickItem> canvasGroup, double fadeDuration, TweenParams tweenParams,
                        std::function<Task<>()> onFaded)
{
    co_await Fade(canvasGroup, 0, fadeDuration, tweenParams).Finished();
    // The callback usually belongs to the panel's owner, and must not outlive it.
    if (!IsAlive(canvasGroup))
        co_return;
    co_await Outlive(onFaded());
    co_await Fade(canvasGroup, 1, fadeDuration, tweenParams).Finished();
}

Tween FadeInEnable(QQuickItem* canvasGroup, double fadeTime, Callback onEnabled)
{
    // Must be visible first, since a hidden item would not show the fade.
    canvasGroup->setVisible(true);
    return FadeTextAlpha(canvasGroup, 0, 1, fadeTime).OnComplete(std::move(onEnabled));
}

Tween FadeOutDisable(QQuickItem* canvasGroup, double fadeTime, Callback onDisabled)
{
    return FadeTextAlpha(canvasGroup, 1, 0, fadeTime)
        .OnComplete([canvasGroup] { canvasGroup->setVisible(false); })
        .OnComplete(std::move(onDisabled));
}

// Each half takes `time / 2`. `curValue` is only the target of the second half; nothing here sets
// it at the start.
Tween FadeTextAlphaParabolic(QQuickItem* text, double curValue, double peakValue, double time,
                             Callback peakValueCallback)
{
    return Tweens::Sequence(text)
        .Append(Tweens::Fade(text, peakValue, time / 2))
        .AppendCallback(std::move(peakValueCallback))
        .Append(Tweens::Fade(text, curValue, time / 2));
}

Tween FadeImageAlphaParabolic(QQuickItem* image, double curValue, double peakValue, double time,
                              Callback peakValueCallback)
{
    return FadeTextAlphaParabolic(image, curValue, peakValue, time, std::move(peakValueCallback));
}

Tween FadeTextAlpha(QQuickItem* text, double from, double to, double time)
{
    // `From` fixes the starting opacity, so the fade does not depend on the item's current one.
    return Tweens::Fade(text, to, time).From(from);
}

} // namespace Velmora::QEV::Util::TweenUtils
