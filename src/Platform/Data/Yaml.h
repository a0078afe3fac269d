#pragma once

#include "Platform/Data/DataError.h"
#include "Platform/Data/Value.h"

/// YAML text to and from a Value.
namespace Velmora {

/// Every scalar is read as a text, so that 1.10 stays "1.10"; an empty document is null. Throws DataError.
Value ParseYaml(QAnyStringView text);
QString ToYamlText(const Value& value);

} // namespace Velmora
