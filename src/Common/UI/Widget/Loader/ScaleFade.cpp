/*
 * Moves opacity and scale together, at once in Set and over time in Animate.
 */
#include "Common/UI/Widget/Loader/ScaleFade.h"

#include <QQuickItem>

namespace Velmora::Common::UI::Widget {

void ScaleFade::Set(QQuickItem* item, bool shown, double normalScale)
{
    if (!item)
        return;
    // A tween left running would overwrite the values set below.
    Tweens::Kill(item);
    item->setOpacity(shown ? 1 : 0);
    item->setScale(shown ? normalScale : 0);
}

Tween ScaleFade::Animate(QQuickItem* item, bool shown, double normalScale, double seconds, const QEasingCurve& ease)
{
    if (!item)
        return {};
    Tweens::Kill(item);
    // Returned so that the caller can adjust it, as LoadSpinner does with its delay.
    return Tweens::Fade(item, shown ? 1 : 0, seconds)
        .Join(Tweens::Scale(item, shown ? normalScale : 0, seconds))
        .SetEase(ease);
}

} // namespace Velmora::Common::UI::Widget
