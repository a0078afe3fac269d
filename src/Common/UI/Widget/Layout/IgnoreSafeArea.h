#pragma once

#include "Platform/Scene/Component.h"

#include <QMargins>
#include <optional>

namespace Velmora::Common::UI::Widget {

/// A panel that reaches into the screen's unsafe bands, and pads its layout so that the content stays out of them.
/// It is placed by anchors, whose margins it changes.
class IgnoreSafeArea : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(bool, stretchUp)
    TEMPLATE_SETTING(bool, stretchDown)
    /// A positioner or control: anything with `topPadding` and `bottomPadding`.
    TEMPLATE_SETTING(QQuickItem*, offsetLayoutGroup)

public:
    using Component::Component;

    /// The bands are added to `basePadding`, or else to the padding that the layout started with.
    void Refresh(std::optional<QMargins> basePadding = {});

protected:
    void OnStarted() override;

private:
    QMargins LayoutPadding() const;

    QMargins m_startPadding;
    std::optional<QMarginsF> m_startOffsets;
};

} // namespace Velmora::Common::UI::Widget
