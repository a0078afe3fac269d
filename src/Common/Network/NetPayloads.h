#pragma once

#include "Common/Model/CoachClass.h"
#include "Common/Model/People/Child.h"
#include "Platform/Data/EnumTable.h"

namespace Velmora::Common::Network {

// The records that messages carry. Their members' names and order are those on the wire.

using NullableText = std::optional<QString>;

enum class ClassEvent { Started, Cancelled, Finished };
EnumTable Describe(ClassEvent);

struct CastingClassChild {
    static FieldTable Fields();

    std::shared_ptr<Model::Child> ChildByChild;
    NullableText childById;
    bool checkedIn = false;
    NullableText FirstName;
    NullableText LastName;
    NullableText AvatarUrl;
    NullableText Rank;
};

struct CastingClassData {
    static FieldTable Fields();

    Timestamp classStartTime;
    NullableText className;
    NullableText classId;
    NullableText programName;
    QDateTime classStartDateTime;
    std::optional<std::vector<Model::CoachInfo>> coaches;
    std::optional<std::vector<CastingClassChild>> kids;
};

struct ClassAward {
    static FieldTable Fields();

    NullableText firstName;
    NullableText childId;
    NullableText avatarURL;
    NullableText rank;
    int level = 0;
    int progress = 0;
    NullableText awardType;
    NullableText awardSubType;
};

struct ServerInfoPayload {
    static FieldTable Fields();

    NullableText deviceId;
    NullableText displayName;
};

struct StartClassPayload {
    static FieldTable Fields();

    NullableText className;
    NullableText range;
    NullableText sourceIP;
    std::optional<CastingClassData> castingData;
};

struct ClassNamePayload {
    static FieldTable Fields();

    std::optional<OrderedMap<QStringList>> classNames;
};

struct GenerateClassInfoPayload {
    static FieldTable Fields();

    NullableText sourceIP;
};

struct StartClassConfirmationPayload {
    static FieldTable Fields();

    bool accepted = false;
    NullableText className;
    NullableText dateRange;
};

struct ClassEventPayload {
    static FieldTable Fields();

    ClassEvent classEvent = ClassEvent::Started;
};

struct CheckInChildPayload {
    static FieldTable Fields();

    std::shared_ptr<Model::Child> child;
    NullableText childId;
    NullableText className;
};

struct ClassAwardsPayload {
    static FieldTable Fields();

    std::optional<std::vector<ClassAward>> classAwards;
    NullableText className;
    QDateTime classStartDateRange;
    NullableText sourceIP;
};

struct CurrentAwardPayload {
    static FieldTable Fields();

    NullableText childID;
    NullableText awardType;
};

} // namespace Velmora::Common::Network
