/*
 * Enters the three sign-in providers in an enum table by name alone.
 */
#include "Common/Model/AuthType.h"

namespace Velmora::Common::Model {

ENUM_TABLE(AuthType, ENUM_ENTRY(email), ENUM_ENTRY(google), ENUM_ENTRY(apple))

} // namespace Velmora::Common::Model
