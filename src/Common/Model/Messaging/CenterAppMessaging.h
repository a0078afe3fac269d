#pragma once

#include "Common/Model/Messaging/CenterAppMessages.h"
#include "Platform/Data/Value.h"

#include <map>
#include <memory>

namespace Velmora::Common::Model {

/// The Firestore document through which a centre's display and a coach's device talk: the latest message of each type.
struct CenterAppMessaging {
    /// A new document without messages.
    static CenterAppMessaging Create(const QString& centerId, const QString& tvId);
    /// Never fails: a message that cannot be read is logged and left out.
    static CenterAppMessaging FromSnapshot(const QString& id, const Value& fields);

    /// The document's fields. Of two messages in the same kind of record, only the later one has a place.
    ValueMap AsDictionary() const;

    QString Id;
    std::optional<QString> CenterId;
    std::optional<QString> TvId;
    std::map<CenterAppMessageType, std::shared_ptr<CenterAppMessageBase>> Messages;
};

} // namespace Velmora::Common::Model
