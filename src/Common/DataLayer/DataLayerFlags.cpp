/*
 * Gives callers one shared set of switches by reference, so changes show everywhere.
 */
#include "Common/DataLayer/DataLayerFlags.h"

#include "Platform/Core/AppStatic.h"

namespace Velmora::Common::DataLayer {
namespace {

AppStatic<DataLayerFlags> flags;

} // namespace

DataLayerFlags& DataLayerFlags::Instance()
{
    return *flags;
}

} // namespace Velmora::Common::DataLayer
