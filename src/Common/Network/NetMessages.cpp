#include "Common/Network/NetMessages.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"

namespace Velmora::Common::Network {

void CelebrateAwardNetMessage::DeserializeInternal(const QByteArray&, qint32)
{
    throw std::logic_error("Reading a CelebrateAwardNetMessage is not implemented.");
}

QByteArray CelebrateAwardNetMessage::SerializeInternal() const
{
    throw std::logic_error("Writing a CelebrateAwardNetMessage is not implemented.");
}

NetMessagePtr NetMessageUtils::CreateMessage(NetMessageType messageType)
{
    switch (messageType) {
    case NetMessageType::RequestServerInfo:
        return std::make_shared<RequestServerInfoNetMessage>();
    case NetMessageType::BroadcastServerInfo:
        return std::make_shared<BroadcastServerInfoNetMessage>();
    case NetMessageType::StartClass:
        return std::make_shared<StartClassNetMessage>();
    case NetMessageType::StopCasting:
        return std::make_shared<StopCastingNetMessage>();
    case NetMessageType::ClassInfo:
        return std::make_shared<ClassNameNetMessage>();
    case NetMessageType::GenerateClassInfo:
        return std::make_shared<GenerateClassInfoNetMessage>();
    case NetMessageType::StartClassConfirmation:
        return std::make_shared<StartClassConfirmationNetMessage>();
    case NetMessageType::ClassEvent:
        return std::make_shared<TVClassEventNetMessage>();
    case NetMessageType::CheckInChild:
        return std::make_shared<CheckInChildNetMessage>();
    case NetMessageType::UpdateClassAwardsData:
        return std::make_shared<UpdateClassAwardsDataNetMessage>();
    case NetMessageType::UpdateCurrentAward:
        return std::make_shared<UpdateCurrentAwardNetMessage>();
    }
    Log::Error(Format("CreateMessage failed: Unhandled net message type {0}", qint32(messageType)));
    return nullptr;
}

} // namespace Velmora::Common::Network
