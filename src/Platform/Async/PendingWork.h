#pragma once

#include <memory>

namespace Velmora {

/// Held while the app waits for something outside the frame loop, such as a reply or a worker.
/// Whoever steps a manual clock lets such work end first, so that no time-out passes by accident. Copies count once.
class PendingWork {
public:
    PendingWork();

    /// Offsets one piece of pending work that is known to wait for the clock itself.
    class Excuse {
    public:
        Excuse();

    private:
        std::shared_ptr<void> m_token;
    };

    /// Whether there is more pending work than excuses.
    static bool Any();
    static bool AnyExcused();

private:
    std::shared_ptr<void> m_token;
};

} // namespace Velmora
