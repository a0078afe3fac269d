#pragma once

#include <QByteArray>

namespace Velmora::Common::DataLayer {

/// An item that is cached in a byte form of its own instead of as JSON.
class ICustomSerializable {
public:
    virtual ~ICustomSerializable() = default;

    virtual QByteArray Serialize() const = 0;
    virtual void Deserialize(const QByteArray& serializedData) = 0;
};

} // namespace Velmora::Common::DataLayer
