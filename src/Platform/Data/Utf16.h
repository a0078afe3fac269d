#pragma once

#include <QByteArray>
#include <QString>

namespace Velmora {

/// UTF-16 little-endian, without a byte-order mark.
QByteArray ToUtf16Le(const QString& text);
/// Throws DataError for bytes that are not such a text.
QString FromUtf16Le(const QByteArray& bytes);

} // namespace Velmora
