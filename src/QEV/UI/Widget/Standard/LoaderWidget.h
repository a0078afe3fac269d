#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::QEV::UI::Widget {

/// The loader that screens show while they fetch: two pictures that wipe each other away, through a list of icons.
class LoaderWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Icon names. With fewer than two nothing flips.
    TEMPLATE_SETTING(QStringList, icons)
    TEMPLATE_PART(QQuickItem*, loaderCanvas)
    TEMPLATE_SETTING(QEasingCurve, tweenEase, QEasingCurve::InOutCubic)
    TEMPLATE_SETTING(double, fadeInOutDuration)
    TEMPLATE_SETTING(double, iconSpinInOutDuration)
    TEMPLATE_SETTING(double, iconSpinPause)
    TEMPLATE_SETTING(double, fadeDelay)
    TEMPLATE_SETTING(bool, playOnEnable)
    VIEW_STATE(bool, isLoading)
    /// The positions in `icons` of the two pictures.
    VIEW_STATE(int, frontImage, 0)
    VIEW_STATE(int, backImage, 1)
    /// The share of the front picture that shows; the back picture has the rest.
    VIEW_STATE(double, frontMask, 1)
    /// The back picture fills the other way round.
    VIEW_STATE(bool, frontFillsClockwise)

public:
    using Component::Component;

    Q_INVOKABLE void SetLoading(bool loading);
    Q_INVOKABLE void ForceLoading(bool loading);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BuildFlip();
    void SetFlipping(bool flipping);

    Tween m_curLoopingSequence;
};

} // namespace Velmora::QEV::UI::Widget
