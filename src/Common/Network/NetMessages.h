#pragma once

#include "Common/Network/NetMessageBase.h"
#include "Common/Network/NetPayloads.h"
#include "Platform/Data/Record.h"
#include "Platform/Data/Utf16.h"

namespace Velmora::Common::Network {

/// A message that says everything by its type.
template <NetMessageType MessageType>
class BareNetMessage : public NetMessageBase {
public:
    NetMessageType Type() const final { return MessageType; }
};

/// A message whose payload is the JSON of a record, as UTF-16.
template <NetMessageType MessageType, class Payload>
class PayloadNetMessage : public BareNetMessage<MessageType> {
public:
    using MessageData = Payload;

    explicit PayloadNetMessage(MessageData data = {})
        : Data(std::move(data))
    {
    }

    MessageData Data;

protected:
    void DeserializeInternal(const QByteArray& payload, qint32) override
    {
        const Value json = ParseJson(FromUtf16Le(payload));
        if (!json.IsMap())
            throw DataError("The message's payload must be an object, not " + json.KindName());
        Data = FromValue<MessageData>(json);
    }

    QByteArray SerializeInternal() const override { return ToUtf16Le(ToJsonText(ToValue(Data))); }
};

using RequestServerInfoNetMessage = BareNetMessage<NetMessageType::RequestServerInfo>;
using BroadcastServerInfoNetMessage = PayloadNetMessage<NetMessageType::BroadcastServerInfo, ServerInfoPayload>;
using StartClassNetMessage = PayloadNetMessage<NetMessageType::StartClass, StartClassPayload>;
using StopCastingNetMessage = BareNetMessage<NetMessageType::StopCasting>;
using ClassNameNetMessage = PayloadNetMessage<NetMessageType::ClassInfo, ClassNamePayload>;
using GenerateClassInfoNetMessage = PayloadNetMessage<NetMessageType::GenerateClassInfo, GenerateClassInfoPayload>;
using StartClassConfirmationNetMessage
    = PayloadNetMessage<NetMessageType::StartClassConfirmation, StartClassConfirmationPayload>;
using TVClassEventNetMessage = PayloadNetMessage<NetMessageType::ClassEvent, ClassEventPayload>;
using CheckInChildNetMessage = PayloadNetMessage<NetMessageType::CheckInChild, CheckInChildPayload>;
using UpdateClassAwardsDataNetMessage = PayloadNetMessage<NetMessageType::UpdateClassAwardsData, ClassAwardsPayload>;
using UpdateCurrentAwardNetMessage = PayloadNetMessage<NetMessageType::UpdateCurrentAward, CurrentAwardPayload>;

/// Has no type number and no wire form, so it can be neither sent nor received.
class CelebrateAwardNetMessage : public NetMessageBase {
public:
    NetMessageType Type() const override { return {}; }
    qint32 MessageVersion() const override { return 0; }

protected:
    void DeserializeInternal(const QByteArray& payload, qint32 version) override;
    QByteArray SerializeInternal() const override;
};

namespace NetMessageUtils {
/// A new, empty message; null, with an error in the log, for an unknown type.
NetMessagePtr CreateMessage(NetMessageType messageType);
} // namespace NetMessageUtils

} // namespace Velmora::Common::Network
