/*
 * Declares Id and Ids as the record fields of IdCacheItem.
 */
#include "Common/DataLayer/Caches/IdCacheItem.h"

namespace Velmora::Common::DataLayer {

FIELD_TABLE(IdCacheItem, FIELD(Id), FIELD(Ids))

} // namespace Velmora::Common::DataLayer
