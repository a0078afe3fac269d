#pragma once

#include "Platform/Scene/Lifecycle.h"

#include <utility>

namespace Velmora {

/// Gives a manager its static `Instance`. A newer instance replaces and destroys the older one.
template <class T>
class Singleton {
public:
    /// Null before the manager is created and after it is deleted.
    static T* Instance() { return static_cast<T*>(s_instance); }

private:
    // Only `T` itself derives from `Singleton<T>`.
    friend T;

    Singleton()
    {
        if (Singleton* older = std::exchange(s_instance, this))
            Destroy(static_cast<T*>(older));
    }

    ~Singleton()
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

    static inline Singleton* s_instance = nullptr;
};

} // namespace Velmora
