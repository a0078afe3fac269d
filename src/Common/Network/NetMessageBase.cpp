#include "Common/Network/NetMessageBase.h"

#include "Common/Network/NetMessages.h"
#include "Platform/Core/Log.h"

#include <QtEndian>

namespace Velmora::Common::Network {
namespace {

constexpr qsizetype IntSize = sizeof(qint32);

QByteArray WriteInt(qint32 number)
{
    QByteArray bytes(IntSize, Qt::Uninitialized);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

qint32 ReadInt(const QByteArray& bytes)
{
    if (bytes.size() < IntSize)
        throw DataError("The message's frame is cut off");
    return qFromLittleEndian<qint32>(bytes.constData());
}

} // namespace

std::optional<QByteArray> NetMessageBase::Serialize(const NetMessageBase& netMessageBase)
{
    try {
        return QByteArray(WriteInt(qint32(netMessageBase.Type())) + netMessageBase.SerializeBase());
    } catch (const std::exception& error) {
        Log::Exception(error);
        return std::nullopt;
    }
}

QByteArray NetMessageBase::SerializeBase() const
{
    return WriteInt(MessageVersion()) + SerializeInternal();
}

NetMessagePtr NetMessageBase::Deserialize(const QByteArray& byteData)
{
    NetMessagePtr message;
    try {
        message = NetMessageUtils::CreateMessage(NetMessageType(ReadInt(byteData)));
        if (message)
            message->DeserializeBase(byteData.mid(IntSize));
    } catch (const std::exception& error) {
        Log::Exception(error);
        if (message)
            message->m_isIntact = false;
    }
    return message;
}

void NetMessageBase::DeserializeBase(const QByteArray& byteData)
{
    DeserializeInternal(byteData.mid(IntSize), ReadInt(byteData));
}

NetMessagePtr NetMessageBase::DeserializeIntact(const QByteArray& byteData)
{
    const NetMessagePtr message = Deserialize(byteData);
    return message && message->IsIntact() ? message : nullptr;
}

} // namespace Velmora::Common::Network
