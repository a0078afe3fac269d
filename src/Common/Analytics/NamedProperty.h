#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace Velmora::Common::Analytics {

enum class NamedPropertyDataType { Int, Float, String, Bool };

/// One analytics property: a name and one typed value. A text may be absent.
class NamedProperty {
public:
    NamedProperty(QString name, int value);
    NamedProperty(QString name, float value);
    NamedProperty(QString name, bool value);
    NamedProperty(QString name, std::optional<QString> value);
    /// Keeps a literal from being taken for a boolean.
    NamedProperty(QString name, const char* value);

    // Each throws `std::logic_error` for a property of another type.
    int GetIntValue() const;
    float GetFloatValue() const;
    const std::optional<QString>& GetStringValue() const;
    bool GetBoolValue() const;

    QString GetTypeMismatchErrorMessage(NamedPropertyDataType requested) const;

    bool operator==(const NamedProperty&) const = default;

    QString Name;
    NamedPropertyDataType ValueDataType;

private:
    void Require(NamedPropertyDataType requested) const;

    int m_intValue = 0;
    float m_floatValue = 0;
    std::optional<QString> m_stringValue;
    bool m_boolValue = false;
};

using NamedProperties = std::vector<NamedProperty>;

/// An event, or a user session with the user's id as its name.
struct AnalyticsEvent {
    bool HasProperties() const { return !Properties.empty(); }

    QString Name;
    NamedProperties Properties;
};

} // namespace Velmora::Common::Analytics
