#pragma once

#include "Platform/Core/Liveness.h"

#include <QPointer>

namespace Velmora {

/// Wraps a callback that captures `owner`, so that it does nothing once the owner is destroyed.
template <class Callback>
auto Guarded(const QObject* owner, Callback callback)
{
    return [owner = QPointer(owner), callback = std::move(callback)](auto&&... arguments) {
        if (IsAlive(owner))
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Velmora
