/*
 * Defines the messages in layers: a common part with time and type, a base that holds it, a
 * template that fixes the type, and one struct per kind of message. Constructing a message is
 * therefore enough to give it a type and a time, after which the caller fills in the rest. Each
 * struct declares its own Fields, which has to include Common for the type to be stored.
 */
#pragma once

#include "Platform/Data/EnumTable.h"
#include "Platform/Data/FieldTable.h"
#include "Platform/Data/Timestamp.h"

#include <QStringList>

#include <vector>

namespace Velmora::Common::Model {

// The messages that can stand in a centre's messaging document.

/// `CancelClass` has no record of its own: a `StopClassMessage` carries it.
enum class CenterAppMessageType {
    ServerInfo,
    CheckInChild,
    ClassNames,
    RequestClassNames,
    RequestServerInfo,
    StartClass,
    StopClass,
    CancelClass,
    ClassAwards,
    CurrentAward,
    CastingStatus
};
// A new enumerator also needs an entry in the ENUM_TABLE, since Create takes its text by name.
EnumTable Describe(CenterAppMessageType);

struct CenterAppMessageCommon {
    static FieldTable Fields();
    /// Stamped with the time now.
    static CenterAppMessageCommon Create(CenterAppMessageType type);

    // Holds the time of construction, not of sending, so a message that is kept and sent later
    // needs a new stamp.
    Timestamp UpdateTimeStamp;
    QString MessageType;
    /// Not stored.
    CenterAppMessageType Type = CenterAppMessageType::ServerInfo;
};

struct CenterAppMessageBase {
    explicit CenterAppMessageBase(CenterAppMessageType messageType)
        : Common(CenterAppMessageCommon::Create(messageType))
    {
    }
    // Allows a message to be deleted through a pointer to the base.
    virtual ~CenterAppMessageBase() = default;

    CenterAppMessageCommon Common;
};

/// A message that starts out with that type.
template <CenterAppMessageType MessageType>
struct CenterAppMessage : CenterAppMessageBase {
    CenterAppMessage()
        : CenterAppMessageBase(MessageType)
    {
    }
};

struct ClassNamesEntry {
    static FieldTable Fields();

    QString DateRange;
    QStringList ClassNames;
};

struct CastedCoachInfo {
    static FieldTable Fields();

    bool Primary = false;
    QString DisplayName;
};

struct CastedClassChild {
    static FieldTable Fields();

    QString ChildId;
    bool CheckedIn = false;
    QString FirstName;
    QString LastName;
    QString AvatarUrl;
    QString Rank;
};

struct ClassAward {
    static FieldTable Fields();

    QString FirstName;
    QString ChildId;
    QString AvatarURL;
    QString Rank;
    qint64 Level = 0;
    qint64 Progress = 0;
    QString AwardType;
    QString AwardSubType;
    QString BatchID;
};

struct ServerInfoMessage : CenterAppMessage<CenterAppMessageType::ServerInfo> {
    static FieldTable Fields();

    QString DeviceId;
    QString DisplayName;
};

struct CheckInChildMessage : CenterAppMessage<CenterAppMessageType::CheckInChild> {
    static FieldTable Fields();

    QString ChildId;
    QString ClassName;
};

struct ClassNamesMessage : CenterAppMessage<CenterAppMessageType::ClassNames> {
    static FieldTable Fields();

    // Each entry pairs one date range with its class names.
    std::vector<ClassNamesEntry> ClassDatedNames;
};

// Has no fields of its own: the type is the whole request.
struct RequestClassNamesMessage : CenterAppMessage<CenterAppMessageType::RequestClassNames> {
    static FieldTable Fields();
};

struct RequestServerInfoMessage : CenterAppMessage<CenterAppMessageType::RequestServerInfo> {
    static FieldTable Fields();
};

struct StartClassMessage : CenterAppMessage<CenterAppMessageType::StartClass> {
    static FieldTable Fields();

    QString CoachDeviceId;
    QString TvClassName;
    QString TvClassDateRange;
    QString ClassName;
    QString ClassId;
    QString ProgramName;
    Timestamp ClassStartDateTime;
    std::vector<CastedCoachInfo> Coaches;
    std::vector<CastedClassChild> Kids;
};

// Starts out as StopClass. To cancel instead, replace Common with the result of
// Create(CancelClass), which changes both the stored text and Type.
struct StopClassMessage : CenterAppMessage<CenterAppMessageType::StopClass> {
    static FieldTable Fields();

    QString StopForDeviceId = "";
};

struct ClassAwardsMessage : CenterAppMessage<CenterAppMessageType::ClassAwards> {
    static FieldTable Fields();

    std::vector<ClassAward> ClassAwards;
};

struct CurrentAwardMessage : CenterAppMessage<CenterAppMessageType::CurrentAward> {
    static FieldTable Fields();

    QString ChildID;
    QString AwardType;
    QString BatchID;
    // Has three states: an empty value is not the same as false.
    std::optional<bool> Reveal;
};

struct CastingStatusMessage : CenterAppMessage<CenterAppMessageType::CastingStatus> {
    static FieldTable Fields();

    QString CasterId;
    bool IsCasting = false;
};

} // namespace Velmora::Common::Model
