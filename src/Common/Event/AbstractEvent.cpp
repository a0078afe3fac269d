#include "Common/Event/AbstractEvent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Velmora::Common::Event {

QString AbstractEvent::GetName() const
{
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
}

} // namespace Velmora::Common::Event
