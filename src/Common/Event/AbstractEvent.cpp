/*
 * Names an event by its dynamic type, so derived events add nothing.
 */
#include "Common/Event/AbstractEvent.h"

#include "Platform/Core/TypeName.h"

namespace Velmora::Common::Event {

QString AbstractEvent::GetName() const
{
    return FullTypeName(typeid(*this));
}

} // namespace Velmora::Common::Event
