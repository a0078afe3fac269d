/*
 * Holds one value of four possible types, with a tag that says which. Each constructor sets the
 * tag together with its own field and leaves the other fields at their defaults. Each getter
 * checks the tag through Require before it reads its field, so a wrong access throws instead of
 * yielding a default.
 */
#include "Common/Analytics/NamedProperty.h"

#include "Platform/Core/Format.h"

#include <stdexcept>

namespace Velmora::Common::Analytics {

using enum NamedPropertyDataType;

NamedProperty::NamedProperty(QString name, int value)
    : Name(std::move(name))
    , ValueDataType(Int)
    , m_intValue(value)
{
}

// A double fits the int, float and bool overloads equally well and does not compile, so a caller
// writes 1.5f, not 1.5.
NamedProperty::NamedProperty(QString name, float value)
    : Name(std::move(name))
    , ValueDataType(Float)
    , m_floatValue(value)
{
}

NamedProperty::NamedProperty(QString name, bool value)
    : Name(std::move(name))
    , ValueDataType(Bool)
    , m_boolValue(value)
{
}

NamedProperty::NamedProperty(QString name, std::optional<QString> value)
    : Name(std::move(name))
    , ValueDataType(String)
    , m_stringValue(std::move(value))
{
}

// A null pointer becomes an absent text, while "" becomes a text that is present but empty.
NamedProperty::NamedProperty(QString name, const char* value)
    : NamedProperty(std::move(name), value ? std::optional<QString>(value) : std::nullopt)
{
}

int NamedProperty::GetIntValue() const
{
    Require(Int);
    return m_intValue;
}

float NamedProperty::GetFloatValue() const
{
    Require(Float);
    return m_floatValue;
}

// The reference is to the property's own field, so it must not outlive the property.
const std::optional<QString>& NamedProperty::GetStringValue() const
{
    Require(String);
    return m_stringValue;
}

bool NamedProperty::GetBoolValue() const
{
    Require(Bool);
    return m_boolValue;
}

QString NamedProperty::GetTypeMismatchErrorMessage(NamedPropertyDataType requested) const
{
    // The names are looked up by the enum's number, so they must keep its order.
    static const QStringList names{"Int", "Float", "String", "Bool"};
    return Format("{0} accessed, but the type of the property is {1}!", names.value(static_cast<int>(requested)),
                  names.value(static_cast<int>(ValueDataType)));
}

void NamedProperty::Require(NamedPropertyDataType requested) const
{
    if (ValueDataType != requested)
        throw std::logic_error(GetTypeMismatchErrorMessage(requested).toStdString());
}

} // namespace Velmora::Common::Analytics
