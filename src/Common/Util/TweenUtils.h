#pragma once

#include "Platform/Scene/Tween.h"

#include <QPointer>

/// The stock fades. Panels, texts and images all fade through their `opacity`; times are in seconds.
namespace Velmora::QEV::Util::TweenUtils {

using Callback = std::function<void()>;

/// Settings for each of a replacement's two fades.
struct TweenParams {
    QEasingCurve ease{QEasingCurve::InOutCubic};
    double delay = 0;
    QString id;
};

/// Fades out, calls `onFaded` to swap the content, and fades in. An empty tween when the item is gone.
Tween FadeReplace(QQuickItem* item, double fadeDuration, const TweenParams& tweenParams, Callback onFaded);
/// The same with a swap that takes time. It ends normally when the item is gone or goes meanwhile.
Task<> FadeReplaceAsync(QPointer<QQuickItem> canvasGroup, double fadeDuration, TweenParams tweenParams,
                        std::function<Task<>()> onFaded);

/// Shows the item and fades it in from nothing.
Tween FadeInEnable(QQuickItem* canvasGroup, double fadeTime, Callback onEnabled = {});
/// Fades the item out from fully opaque and hides it.
Tween FadeOutDisable(QQuickItem* canvasGroup, double fadeTime, Callback onDisabled = {});

/// Fades to `peakValue` in half of `time`, calls back, and fades to `curValue` in the other half.
Tween FadeTextAlphaParabolic(QQuickItem* text, double curValue, double peakValue, double time,
                             Callback peakValueCallback = {});
Tween FadeImageAlphaParabolic(QQuickItem* image, double curValue, double peakValue, double time,
                              Callback peakValueCallback = {});

Tween FadeTextAlpha(QQuickItem* text, double from, double to, double time);

} // namespace Velmora::QEV::Util::TweenUtils
