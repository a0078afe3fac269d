/*
 * Finds one value in a query-like text by turning the delimiters into a single one and splitting
 * there.
 */
#include "QEV/Util/StringUtils.h"

#include <QStringList>
#include <QUrl>

namespace Velmora::QEV::Util::StringUtils {

std::optional<QString> ExtractKeyValue(const QString& keyValueString, const QString& key, const QString& delims)
{
    QString text = keyValueString;
    for (const QChar delimiter : delims)
        text.replace(delimiter, delims.front());
    for (const QString& piece : delims.isEmpty() ? QStringList{text} : text.split(delims.front())) {
        QStringList parts = piece.split('=');
        // A piece such as `a=b=c` gives three parts and is skipped, as is one without `=`.
        if (parts.size() == 2 && parts[0].toLower() == key)
            return QUrl::fromPercentEncoding(parts[1].replace('+', ' ').toUtf8());
    }
    return std::nullopt;
}

} // namespace Velmora::QEV::Util::StringUtils
