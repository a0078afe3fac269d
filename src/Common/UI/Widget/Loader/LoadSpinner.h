#pragma once

#include "Common/UI/Widget/Loader/AbstractLoader.h"

#include <QEasingCurve>
#include <optional>

namespace Velmora::Common::UI::Widget {

/// A small spinner that waits a moment before it appears, so that a quick load shows nothing.
class LoadSpinner : public AbstractLoader {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, img)
    TEMPLATE_SETTING(QEasingCurve, animationCurve, QEasingCurve::InOutCubic)
    TEMPLATE_SETTING(double, fadeInDuration, 0.5)
    TEMPLATE_SETTING(double, fadeOutDuration, 0.5)
    TEMPLATE_SETTING(double, normalScale, 1)
    TEMPLATE_SETTING(double, delayBeforeShow, 0.25)
    TEMPLATE_SETTING(bool, playOnActive)

public:
    using AbstractLoader::AbstractLoader;

    void SetLoading(bool loading) override;
    Q_INVOKABLE void ForceState(bool loading);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::optional<bool> m_isLoading;
};

} // namespace Velmora::Common::UI::Widget
