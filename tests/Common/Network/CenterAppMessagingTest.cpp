/*
 * Writes a messaging document to a dictionary and reads it back, then reads one with damaged
 * entries, which must cost only themselves. Messages are held by type, so both tests judge the
 * result by which types are present.
 */
#include "Common/Model/Messaging/CenterAppMessaging.h"
#include "Platform/Data/Json.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Model;
using CenterAppMessagingTest = TestBase;

// For each class in the pack, one default message supplies the type used as key and a second is
// stored under it. Two classes of the same type would overwrite each other, and the count of 10
// below would fail.
template <class... Message>
void AddNew(CenterAppMessaging& document)
{
    ((document.Messages[Message().Common.Type] = std::make_shared<Message>()), ...);
}

TEST_F(CenterAppMessagingTest, EveryMessageIsWrittenAndReadBack)
{
    auto document = CenterAppMessaging::Create("north", "tv1");
    AddNew<ServerInfoMessage, CheckInChildMessage, ClassNamesMessage, RequestClassNamesMessage,
           RequestServerInfoMessage, StartClassMessage, StopClassMessage, ClassAwardsMessage, CurrentAwardMessage,
           CastingStatusMessage>(document);
    dynamic_cast<ClassAwardsMessage&>(*document.Messages[CenterAppMessageType::ClassAwards]).ClassAwards
        = {{.AvatarURL = "a.png", .Level = 2}};

    const Value fields = document.AsDictionary();
    EXPECT_EQ(fields["messages"]["classAwardsMessage"]["classAwards"][0]["avatarUrl"], Value("a.png"));
    EXPECT_EQ(fields["messages"]["stopClassMessage"]["common"],
              Value({{"updateTimeStamp", Timestamp::FromDateTime(StartTime())}, {"messageType", "StopClass"}}));
    // An optional field without a value is left out, not written as null.
    EXPECT_FALSE(fields["messages"]["currentAwardMessage"].Contains("reveal"));

    Skip(60);
    const auto read = CenterAppMessaging::FromSnapshot("id", fields);
    EXPECT_EQ(read.Messages.size(), 10u);
    EXPECT_EQ(Value(read.AsDictionary()), fields);
}

TEST_F(CenterAppMessagingTest, ABrokenMessageCostsOnlyItself)
{
    // Three entries survive. An empty message takes its type from its field name, while a
    // messageType inside overrules that name, so stopClassMessage becomes CancelClass, and "10" is
    // read as the number of CastingStatus. Field names must match in case, which rules out
    // "ServerInfoMessage".
    const auto read = CenterAppMessaging::FromSnapshot("id", ParseJson(R"({"centerId": 4, "tvId": "tv1", "messages": {
        "ServerInfoMessage": {},
        "checkInChildMessage": {"common": null},
        "classNamesMessage": {"classDatedNames": 3},
        "requestClassNamesMessage": {},
        "stopClassMessage": {"common": {"messageType": "CancelClass"}},
        "currentAwardMessage": {"common": {"messageType": "currentAward"}},
        "castingStatusMessage": {"common": {"messageType": "10"}}}})"));

    QStringList types;
    for (const auto& [type, message] : read.Messages)
        types << EnumName(type);
    EXPECT_EQ(types.join(' '), "RequestClassNames CancelClass CastingStatus");
    // The number 4 is not taken as text, so the id stays empty.
    EXPECT_FALSE(read.CenterId);
    EXPECT_TRUE(Logged("Invalid message type currentAward"));
    EXPECT_TRUE(Logged("Could not read classNamesMessage"));
}

} // namespace
} // namespace Velmora::Testing
