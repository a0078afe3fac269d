#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

/// Swallows taps, for a while or until told otherwise. It is visible exactly while it blocks.
class TapBlocker : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, duration, 1)

public:
    using Component::Component;

    /// Blocks for `duration` seconds of real time and then calls back. A second call starts over.
    void StartTimedBlock(std::function<void()> onUnblock = {});
    /// Ends a timed block without its callback.
    Q_INVOKABLE void ForceBlocking(bool block);
    bool Blocking() const { return m_blocking; }
    void SetDuration(double seconds) { setProperty("duration", seconds); }

protected:
    void Update() override;

private:
    bool m_blocking = false;
    double m_blockTapsStartTime = 0;
    std::function<void()> m_onUnblockCallback;
};

} // namespace Velmora::Common::UI::Widget
