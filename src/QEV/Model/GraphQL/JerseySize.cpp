/*
 * Lists the fields of the jersey size messages and stamps a cached size list with the time it was
 * built, from which its age can be told.
 */
#include "QEV/Model/GraphQL/JerseySize.h"

#include "Platform/Async/Clock.h"
#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(JerseySize, FIELD(Id), FIELD(DisplayName), FIELD(UpdatedAt))
FIELD_TABLE(JerseySizesResponse, FIELD(JerseySizes))
FIELD_TABLE(JerseySizeUpdateRequest, FIELD(kidId), FIELD(jerseySizeId))
FIELD_TABLE(JerseySizeUpdateResponse, FIELD(updateJerseySize))

JerseySizeCache::JerseySizeCache(std::vector<JerseySize> sizes)
    : JerseySizes(std::move(sizes))
    , LastUpdated(Clock::Now())
{
}

} // namespace Velmora::QEV::Model
