/*
 * Converts loosely typed values for the typed readers of a map. ToInt and ToBool swap a null for
 * the default before converting, so the converters' own treatment of null as zero or false shows
 * only elsewhere, as in the elements of ToList. Input that the number and boolean converters
 * cannot read ends in Refuse, which throws.
 */
#include "Common/Util/DictionaryExtensions.h"

#include "Platform/Core/Format.h"

#include <stdexcept>

namespace Velmora::Common::Util::DictionaryExtensions {
namespace {

// Does not return, which lets ConvertToInt end in this call without a result.
[[noreturn]] void Refuse(const Value& value, const char* wanted)
{
    throw std::invalid_argument(Format("Cannot convert {0} to {1}.", value.KindName(), wanted).toStdString());
}

} // namespace

int Detail::ConvertToInt(const Value& value)
{
    // The test is on the optional and not on the number, so a converted 0 is returned and not
    // refused.
    if (const auto number = value.IsNull() ? 0 : value.ConvertToInt32())
        return *number;
    Refuse(value, "an integer");
}

double Detail::ConvertToDouble(const Value& value)
{
    if (value.IsNumber() || value.IsBool() || value.IsNull())
        return value.AsDouble(value.AsBool());
    bool parsed = false;
    const double number = value.AsString().toDouble(&parsed);
    if (!parsed)
        Refuse(value, "a number");
    return number;
}

bool Detail::ConvertToBool(const Value& value)
{
    // Numbers are true unless 0, but a text must be the word true or false, in any letter case:
    // the number 1 is true, while the text "1" is refused.
    if (!value.IsString())
        return ConvertToDouble(value) != 0;
    const QString word = value.AsString().trimmed().toLower();
    if (word != "true" && word != "false")
        Refuse(value, "a boolean");
    return word == "true";
}

QString Detail::ConvertToText(const Value& value)
{
    return value.IsBool() ? Format("{0}", value.AsBool()) : value.ToText();
}

std::optional<QString> ToString(const Value& dictionary, const QString& key, std::optional<QString> defaultValue)
{
    if (!dictionary.Contains(key))
        return defaultValue;
    return dictionary[key].IsNull() ? std::nullopt : std::optional(Detail::ConvertToText(dictionary[key]));
}

int ToInt(const Value& dictionary, const QString& key, int defaultValue)
{
    return dictionary[key].IsNull() ? defaultValue : Detail::ConvertToInt(dictionary[key]);
}

bool ToBool(const Value& dictionary, const QString& key, bool defaultValue)
{
    return dictionary[key].IsNull() ? defaultValue : Detail::ConvertToBool(dictionary[key]);
}

} // namespace Velmora::Common::Util::DictionaryExtensions
