#pragma once

#include "Platform/Scene/Tween.h"

namespace Velmora::Common::UI::Widget {

/// How a loader's picture comes and goes: it grows while it fades in, and shrinks to nothing while it fades out.
/// Both functions stop whatever animates the item, and ignore a null one.
namespace ScaleFade {

void Set(QQuickItem* item, bool shown, double normalScale);
Tween Animate(QQuickItem* item, bool shown, double normalScale, double seconds, const QEasingCurve& ease);

} // namespace ScaleFade

} // namespace Velmora::Common::UI::Widget
