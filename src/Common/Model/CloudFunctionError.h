#pragma once

#include "Common/Manager/CloudFunction.h"

namespace Velmora::Common::Model {

/// The data layer's errors have the same form as those of the backend manager.
using Manager::CloudFunctionError;

} // namespace Velmora::Common::Model
