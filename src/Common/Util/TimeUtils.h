#pragma once

#include <QDateTime>

#include <optional>

/// Durations and past times in words.
namespace Velmora::Common::Util::TimeUtils {

/// "2 hours and 15 minutes", without the parts that are zero.
QString HoursAndMinutesStringFromMinutes(int mins, const QString& between = " and ");

/// "just now", "yesterday", "3 weeks ago". Empty for the future, a null text beyond 30 days, "unknown" for no time.
QString GetHowLongAgoPretty(const std::optional<QDateTime>& time);

} // namespace Velmora::Common::Util::TimeUtils
