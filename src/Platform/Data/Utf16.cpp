/*
 * Converts between QString and little-endian UTF-16 bytes, without a byte order mark.
 */
#include "Platform/Data/Utf16.h"

#include "Platform/Data/DataError.h"

#include <QtEndian>

namespace Velmora {

QByteArray ToUtf16Le(const QString& text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QString FromUtf16Le(const QByteArray& bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.constData(), text.size(), text.data());
    // An odd byte count or an unpaired surrogate is refused; the halved size above already keeps
    // the copy within the bytes.
    if (bytes.size() % 2 != 0 || !text.isValidUtf16())
        throw DataError("The bytes are no UTF-16 text");
    return text;
}

} // namespace Velmora
