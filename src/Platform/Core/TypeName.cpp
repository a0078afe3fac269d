/*
 * Demangles a type's name and writes it with dots.
 */
#include "Platform/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Velmora {

QString FullTypeName(std::type_index type)
{
    // The demangler allocates the text with malloc, hence `free`. On failure it gives null, and
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString(name ? name.get() : type.name()).replace("::", ".");
}

} // namespace Velmora
