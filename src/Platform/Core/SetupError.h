#pragma once

#include <QString>

#include <stdexcept>

namespace Velmora {

/// A start that only the user can mend, outside the program: a settings file that they write, or a folder that the
/// program must be able to make. `what()` is the one line that a start prints; the kind and the path let a window say
/// what to do about it.
class SetupError : public std::runtime_error {
public:
    enum class Kind { MissingSettingsFile, UnusableSettingsFile, UnusableDataFolder };

    /// `reason` is the problem alone, as "there is no such file", which `line` holds too.
    SetupError(Kind kind, QString path, QString reason, const QString& line)
        : std::runtime_error(line.toStdString())
        , m_kind(kind)
        , m_path(std::move(path))
        , m_reason(std::move(reason))
    {
    }

    Kind GetKind() const { return m_kind; }
    const QString& Path() const { return m_path; }
    const QString& Reason() const { return m_reason; }

private:
    Kind m_kind;
    QString m_path;
    QString m_reason;
};

} // namespace Velmora
