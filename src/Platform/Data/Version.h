#pragma once

#include <QString>

#include <array>
#include <compare>
#include <optional>

namespace Velmora {

/// Two to four dot-separated numbers. An absent part ranks below any present one: 1.2 < 1.2.0 < 1.10.
class Version {
public:
    /// "0.0".
    Version() = default;
    Version(int major, int minor, int build = -1, int revision = -1);

    static std::optional<Version> TryParse(const QString& text);
    /// Throws DataError.
    static Version Parse(const QString& text);

    QString ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    std::array<int, 4> m_parts{0, 0, -1, -1};
};

} // namespace Velmora
