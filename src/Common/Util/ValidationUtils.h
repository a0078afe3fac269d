#pragma once

#include <QString>

/// Checks of what the user types.
namespace Velmora::Common::Util::ValidationUtils {

/// Only the shape "a@b.c" is checked: whether the address exists is for the backend to say.
bool IsValidEmail(const QString& email);

} // namespace Velmora::Common::Util::ValidationUtils
