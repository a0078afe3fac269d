/*
 * Accepts text that contains something, an @, something, a dot and something more, in that order.
 */
#include "Common/Util/ValidationUtils.h"

#include <QRegularExpression>

namespace Velmora::Common::Util::ValidationUtils {

bool IsValidEmail(const QString& email)
{
    static const QRegularExpression emailRegex(R"(.+@.+\..+)");
    return emailRegex.match(email).hasMatch();
}

} // namespace Velmora::Common::Util::ValidationUtils
