#include "Platform/Core/BuildInfo.h"

namespace Velmora::BuildInfo {

QString Version()
{
    return VELMORA_VERSION;
}

bool IsDevelopmentBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace Velmora::BuildInfo
