#include "Common/Model/People/Gender.h"

namespace Velmora::Common::Model {

ENUM_TABLE(Gender, ENUM_ENTRY(Male, "male"), ENUM_ENTRY(Female, "female"), ENUM_ENTRY(Unknown, "unknown"))

} // namespace Velmora::Common::Model
