#pragma once

#include <QDateTime>

namespace Velmora::Common::DataLayer::DataManagerUtils {

// Small helpers that the data managers and the backend manager share.

QDateTime UnixEpoch();
double GetMillisecondsSinceUnixEpoch(const QDateTime& dateTime);
/// "//host/" of the membership software's image library; empty when the environment names none.
QString ZenAvatarHost();
/// Whether a web address stands anywhere in the text.
bool IsValidUrl(const QString& url);

} // namespace Velmora::Common::DataLayer::DataManagerUtils
