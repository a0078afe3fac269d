#pragma once

#include <QString>

#include <stdexcept>

namespace Velmora {

/// A text or value that does not have the form its reader needs.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace Velmora
