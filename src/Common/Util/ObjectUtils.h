#pragma once

#include "Platform/Core/Liveness.h"

namespace Velmora::Common::Util::ObjectUtils {

/// Whether any of the pointers or optionals is empty.
template <class... T>
bool IsAnyNull(const T&... objects)
{
    return (!objects || ...);
}

/// Whether any of the objects is null or has been destroyed.
template <class... T>
bool SafeIsAnyNull(const T&... objects)
{
    return (!IsAlive(objects) || ...);
}

} // namespace Velmora::Common::Util::ObjectUtils
