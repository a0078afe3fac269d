/*
 * Connects callers' callbacks to the controls' signals and skips empty functions, which would
 * throw when called. Callbacks add up: a second call leaves the first one connected.
 */
#include "Common/UI/Widget/Basic/LabeledControls.h"

namespace Velmora::Common::UI::Widget {

void RadioButton::Init(std::function<void()> onClick)
{
    if (onClick)
        connect(this, &RadioButton::clicked, this, std::move(onClick));
}

void ImageTextButton::AddButtonCallback(std::function<void()> onClick)
{
    if (onClick)
        connect(this, &ImageTextButton::clicked, this, std::move(onClick));
}

void TextToggle::AddToggleCallback(std::function<void(bool)> onToggle)
{
    // The value is read when the signal fires, not when the callback is added.
    if (onToggle)
        connect(this, &TextToggle::isOnChanged, this, [this, onToggle = std::move(onToggle)] { onToggle(m_isOn); });
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LabeledControls.cpp"
