/*
 * Reports the version and build number macros, and whether the program was compiled without
 * NDEBUG.
 */
#include "Platform/Core/BuildInfo.h"

namespace Velmora::BuildInfo {

QString Version()
{
    return VELMORA_VERSION;
}

QString BuildNumber()
{
    return VELMORA_BUILD_NUMBER;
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
