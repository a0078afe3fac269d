/*
 * Prints links fully encoded and times with milliseconds, so that nearly equal values can be told
 * apart.
 */
#pragma once

// Lets GoogleTest show Qt's values in a failure.

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <ostream>

// Lookup by argument finds these only in the namespace of Qt's own types.
QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << url.toString(QUrl::FullyEncoded);
}

inline void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << time.toString(Qt::ISODateWithMs);
}

QT_END_NAMESPACE
