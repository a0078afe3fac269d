/*
 * Reads and prints a version as four ints in which -1 marks an absent part; Parse accepts just
 * what TryParse does and throws for the rest.
 */
#include "Platform/Data/Version.h"

#include "Platform/Data/DataError.h"

#include <QStringList>

namespace Velmora {

Version::Version(int major, int minor, int build, int revision)
    : m_parts{major, minor, build, revision}
{
}

std::optional<Version> Version::TryParse(const QString& text)
{
    const QStringList parts = text.split('.');
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;

    Version version;
    // The size check keeps this iterator inside the array. Parts not given keep their default, so
    // "1.2" becomes {1, 2, -1, -1}; a negative number is refused.
    for (auto number = version.m_parts.begin(); const QString& part : parts) {
        bool ok = false;
        *number = part.toInt(&ok);
        if (!ok || *number++ < 0)
            return std::nullopt;
    }
    return version;
}

Version Version::Parse(const QString& text)
{
    if (const std::optional<Version> version = TryParse(text))
        return *version;
    throw DataError(QString("\"%1\" is not a version").arg(text));
}

QString Version::ToString() const
{
    QStringList parts;
    for (const int part : m_parts) {
        if (part >= 0)
            parts.append(QString::number(part));
    }
    return parts.join('.');
}

} // namespace Velmora
