#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

namespace Velmora::Common::Network {

enum class NetMessageType : qint32 {
    RequestServerInfo,
    BroadcastServerInfo,
    StartClass,
    StopCasting,
    ClassInfo,
    GenerateClassInfo,
    StartClassConfirmation,
    ClassEvent,
    CheckInChild,
    UpdateClassAwardsData,
    UpdateCurrentAward
};

/// A message between a coach's device and a centre's display. Its frame is the type and the version, each as a
/// little-endian 32-bit integer, and then the payload.
class NetMessageBase {
public:
    virtual ~NetMessageBase() = default;

    /// Nothing, with the reason in the log, for a message that cannot be written.
    static std::optional<QByteArray> Serialize(const NetMessageBase& netMessageBase);
    /// Null for a frame without a known type. With a garbled rest, the message comes back empty and not intact.
    static std::shared_ptr<NetMessageBase> Deserialize(const QByteArray& byteData);
    /// What receivers use: null for a garbled message too.
    static std::shared_ptr<NetMessageBase> DeserializeIntact(const QByteArray& byteData);

    virtual NetMessageType Type() const = 0;
    virtual qint32 MessageVersion() const { return 1; }
    bool IsIntact() const { return m_isIntact; }

protected:
    virtual void DeserializeInternal(const QByteArray& /*payload*/, qint32 /*version*/) {}
    virtual QByteArray SerializeInternal() const { return {}; }

private:
    QByteArray SerializeBase() const;
    void DeserializeBase(const QByteArray& byteData);

    bool m_isIntact = true;
};

using NetMessagePtr = std::shared_ptr<NetMessageBase>;

} // namespace Velmora::Common::Network
