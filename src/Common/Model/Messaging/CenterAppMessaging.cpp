#include "Common/Model/Messaging/CenterAppMessaging.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {
namespace {

using MessagePtr = std::shared_ptr<CenterAppMessageBase>;

/// One kind of record, and its key in the document's "messages".
struct MessageKind {
    const char* key;
    MessagePtr (*read)(const Value& fields);
    /// Null for a message of another kind.
    Value (*write)(const CenterAppMessageBase& message);
};

template <class Message>
constexpr MessageKind Kind(const char* key)
{
    return {key,
            [](const Value& fields) -> MessagePtr {
                auto message = std::make_shared<Message>();
                // A stored "common" stands alone; only a message without one keeps its record's type.
                if (fields.Contains("common"))
                    message->Common = {};
                ReadValue(fields, *message, Binding::Firestore);
                return message;
            },
            [](const CenterAppMessageBase& message) {
                const auto* record = dynamic_cast<const Message*>(&message);
                return record ? WithoutNulls(ToValue(*record, Binding::Firestore)) : Value();
            }};
}

constexpr std::array MessageKinds{
    Kind<ServerInfoMessage>("serverInfoMessage"),
    Kind<CheckInChildMessage>("checkInChildMessage"),
    Kind<ClassNamesMessage>("classNamesMessage"),
    Kind<RequestClassNamesMessage>("requestClassNamesMessage"),
    Kind<RequestServerInfoMessage>("requestServerInfoMessage"),
    Kind<StartClassMessage>("startClassMessage"),
    Kind<StopClassMessage>("stopClassMessage"),
    Kind<ClassAwardsMessage>("classAwardsMessage"),
    Kind<CurrentAwardMessage>("currentAwardMessage"),
    Kind<CastingStatusMessage>("castingStatusMessage"),
};

/// By its exact name, or its number.
std::optional<CenterAppMessageType> ParseType(const QString& text)
{
    for (const EnumEntry& entry : Describe(CenterAppMessageType())) {
        if (text == entry.name)
            return CenterAppMessageType(entry.value);
    }
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(CenterAppMessageType(number)) : std::nullopt;
}

MessagePtr ReadMessage(const MessageKind& kind, const Value& fields)
{
    try {
        const MessagePtr message = kind.read(fields);
        if (const auto type = ParseType(message->Common.MessageType)) {
            message->Common.Type = *type;
            return message;
        }
        Log::Error("Invalid message type " + message->Common.MessageType);
    } catch (const DataError& error) {
        Log::Error(Format("Could not read {0}: {1}", kind.key, error.what()));
    }
    return nullptr;
}

} // namespace

CenterAppMessaging CenterAppMessaging::Create(const QString& centerId, const QString& tvId)
{
    return {.CenterId = centerId, .TvId = tvId};
}

CenterAppMessaging CenterAppMessaging::FromSnapshot(const QString& id, const Value& fields)
{
    CenterAppMessaging document{id, fields["centerId"].TryString(), fields["tvId"].TryString()};
    for (const MessageKind& kind : MessageKinds) {
        const Value stored = fields["messages"][kind.key];
        if (const MessagePtr message = stored.IsMap() ? ReadMessage(kind, stored) : nullptr)
            document.Messages[message->Common.Type] = message;
    }
    return document;
}

ValueMap CenterAppMessaging::AsDictionary() const
{
    ValueMap messages;
    for (const MessageKind& kind : MessageKinds) {
        std::optional<Timestamp> newest;
        for (const auto& [type, message] : Messages) {
            const Value fields = message ? kind.write(*message) : Value();
            if (fields.IsMap() && message->Common.UpdateTimeStamp >= newest) {
                newest = message->Common.UpdateTimeStamp;
                messages.Set(kind.key, fields);
            }
        }
    }
    return {{"centerId", CenterId}, {"tvId", TvId}, {"messages", messages}};
}

} // namespace Velmora::Common::Model
