/*
 * Translates the app's analytics calls into calls on the one Firebase Analytics instance and keeps
 * no state of its own. User properties all go out as text, while event parameters keep their
 * numbers as 64-bit integers or doubles. An event whose properties cannot be converted is still
 * sent, by its name alone. IsValidEvent is a separate question for the caller: Send does not ask
 * it.
 */
#include "Common/Analytics/FirebaseAnalyticsDestination.h"

#include "Platform/Core/Log.h"

#include <QLocale>
#include <QRegularExpression>

namespace Velmora::Common::Analytics {
namespace {

using enum NamedPropertyDataType;

/// As many digits as a 32-bit float holds.
constexpr int FloatDigits = 7;

// Being noreturn, it lets the two conversion methods end in a call to it without returning a
// value.
[[noreturn]] void ThrowUnknownType(const QString& pattern, const NamedProperty& property)
{
    throw std::invalid_argument(Format(pattern, property.Name, static_cast<int>(property.ValueDataType)).toStdString());
}

} // namespace

void FirebaseAnalyticsDestination::InitUserSession(const QString& id, const NamedProperties& properties)
{
    Firebase::Analytics::Instance().SetUserId(id);
    AddUserProperties(properties);
}

// Nothing is caught here, unlike in Send: a property of an unknown type throws, with those before
// it already set and those after it not.
void FirebaseAnalyticsDestination::AddUserProperties(const NamedProperties& properties)
{
    for (const NamedProperty& property : properties)
        Firebase::Analytics::Instance().SetUserProperty(property.Name, GetPropertyValueAsString(property));
}

void FirebaseAnalyticsDestination::Send(const AnalyticsEvent& event)
{
    std::vector<Firebase::Analytics::Parameter> parameters;
    try {
        std::ranges::transform(event.Properties, std::back_inserter(parameters), ConvertProperty);
    } catch (const std::logic_error& error) {
        Log::Error(
            Format("[Analytics] Failed to create parameter list due to the following: {0}, sending without params.",
                   error.what()));
        // The list may already hold the properties before the one that failed: if the second of
        // three throws, the first is in it.
        parameters.clear();
    } catch (const std::exception&) {
        // Any other failure still gets the event out by name before the caller hears of it. The
        // normal send stands outside the try block, so its own failure cannot send the event
        // twice.
        SendEvent(event.Name);
        throw;
    }
    SendEvent(event.Name, parameters);
}

bool FirebaseAnalyticsDestination::IsValidEvent(const AnalyticsEvent& event) const
{
    // One bad property name rejects the whole event; an event without properties is judged by its
    // name alone.
    return ValidPropertyName(event.Name)
           && std::ranges::all_of(event.Properties, ValidPropertyName, &NamedProperty::Name);
}

bool FirebaseAnalyticsDestination::ValidPropertyName(const QString& name)
{
    // The name needs at least two characters: "ab" matches, "a" and "_ab" do not.
    static const QRegularExpression pattern("^[^_][a-zA-Z0-9_]+$");
    return pattern.match(name).hasMatch();
}

QString FirebaseAnalyticsDestination::GetPropertyValueAsString(const NamedProperty& property)
{
    switch (property.ValueDataType) {
    case Int:
        return QString::number(property.GetIntValue());
    case Float: {
        QLocale locale;
        // Without this, an English locale would write 1234.5 as "1,234.5".
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(property.GetFloatValue(), 'g', FloatDigits);
    }
    case String:
        return property.GetStringValue().value_or(QString());
    case Bool:
        return property.GetBoolValue() ? "true" : "false";
    }
    ThrowUnknownType("Cannot convert an invalid property {0} to string, type match {1} not found!", property);
}

Firebase::Analytics::Parameter FirebaseAnalyticsDestination::ConvertProperty(const NamedProperty& property)
{
    switch (property.ValueDataType) {
    case Int:
        return {property.Name, qint64{property.GetIntValue()}};
    case Float:
        return {property.Name, double{property.GetFloatValue()}};
    case String:
    case Bool:
        // A boolean becomes the text "true" or "false", and an absent text an empty one.
        return {property.Name, GetPropertyValueAsString(property)};
    }
    ThrowUnknownType("Cannot convert an invalid property {0}, type match {1} not found!", property);
}

void FirebaseAnalyticsDestination::SendEvent(const QString& name,
                                             const std::vector<Firebase::Analytics::Parameter>& parameters)
{
    Firebase::Analytics::Instance().LogEvent(name, parameters);
}

} // namespace Velmora::Common::Analytics
