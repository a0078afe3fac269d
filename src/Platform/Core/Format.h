#pragma once

#include <QStringList>

#include <concepts>

namespace Velmora {

namespace Detail {

QString FillPlaceholders(QStringView pattern, const QStringList& arguments);

template <class T>
QString FormatArgument(const T& value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(value);
    else
        return QString(value);
}

} // namespace Detail

/// Replaces "{0}", "{1}", ... with the arguments: texts, numbers or booleans ("True", "False").
/// "{{" and "}}" stand for a brace. A placeholder without an argument stays as it is, and arguments are not searched
/// for placeholders, so pattern and arguments may both come from outside.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments)
{
    return Detail::FillPlaceholders(pattern, {Detail::FormatArgument(arguments)...});
}

} // namespace Velmora
