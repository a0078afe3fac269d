#pragma once

#include <QtGlobal>

#include <memory>

namespace Velmora {

/// Makes `QLocale::system()` the named locale ("de_DE") for the length of a scope, as if the device were set to it.
class ScopedSystemLocale {
public:
    explicit ScopedSystemLocale(const char* name);
    ~ScopedSystemLocale();
    Q_DISABLE_COPY_MOVE(ScopedSystemLocale)

private:
    class Stand;
    std::unique_ptr<Stand> m_stand;
};

} // namespace Velmora
