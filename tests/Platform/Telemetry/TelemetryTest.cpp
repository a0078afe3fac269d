/*
 * Checks how analytics events and crash reports are queued, batched, repeated and stored on their
 * way to a local backend. The tests queue entries, move the clock by multiples of
 * Outbox::DelaySeconds and read back the requests that the backend recorded. For persistence they
 * build an Outbox in an inner scope and then a second one with the same storage, which stands for
 * the next start of the app. The storage tests share one file name, so what an earlier queue left
 * there is what the later one loads.
 */
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Analytics.h"
#include "Platform/Telemetry/CrashReportClient.h"
#include "Platform/Telemetry/Mixpanel.h"
#include "Support/FileSizeLimit.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {

using Firebase::Analytics;

using TelemetryTest = TestBase;

TEST_F(TelemetryTest, EventsGoOutInBatchesUnderTheUserTheyHappenedTo)
{
    // The first analytics request is lost, so its batch has to be sent again. That is why "1"
    // appears twice in the expected list.
    Backend().AddFault({"analytics", LocalBackend::FaultMode::Drop, 1});
    Analytics::Instance().LogEvent("opened", {{"query", QString(500, 'q')}});
    // The user changes after the first event is queued. That event must go out in a batch of its
    // own, without the new id.
    Analytics::Instance().SetUserId("parent");
    for (int index = 0; index < 30; ++index)
        Analytics::Instance().LogEvent("tapped", {{"index", index}});
    // Several delays pass, to leave time for the repeat as well as for the batches behind it.
    Advance(Outbox::DelaySeconds * 4);

    QStringList batches;
    for (const auto& request : Backend().Requests("analytics"))
        batches << request.arguments["user_id"].AsString() + QString::number(request.arguments["events"].Size());
    // The 30 events logged under "parent" are split at 25, which gives 25 and 5.
    EXPECT_EQ(batches, QStringList({"1", "1", "parent25", "parent5"}));
    // The 500 characters logged above are cut to 100.
    EXPECT_EQ(Backend().Events().first()["params"]["query"].AsString().size(), 100);
}

TEST_F(TelemetryTest, MixpanelLinksTheDeviceToTheUserUntilReset)
{
    Backend();
    Mixpanel& mixpanel = Mixpanel::Instance();
    mixpanel.SetToken("token");
    mixpanel.Register("plan", "gold");
    mixpanel.Track("before");
    mixpanel.Identify("parent");
    mixpanel.SetPeopleProperties({{"email", "a+b@example.com"}});
    // Reset has to drop both the registered "plan" and the device id, so that the next event
    // cannot be tied to the earlier user.
    mixpanel.Reset();
    mixpanel.Track("after");
    Await(mixpanel.Flush());

    const ValueList events = Backend().Events("mixpanel");
    // Identify sends an event of its own between the two tracked ones, hence three.
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0]["params"]["plan"], Value("gold"));
    // This pair of ids is the link: the identify event names the anonymous id that the earlier
    // event was sent under.
    EXPECT_EQ(events[1]["params"]["$anon_distinct_id"], events[0]["params"]["distinct_id"]);
    EXPECT_EQ(events[1]["params"]["distinct_id"], Value("parent"));
    EXPECT_NE(events[2]["params"]["$device_id"], events[0]["params"]["$device_id"]);
    EXPECT_FALSE(events[2]["params"].Contains("plan"));
    // Profile properties travel by a separate request. The plus sign must arrive as it is; form
    // decoding would turn an unescaped one into a space.
    EXPECT_EQ(Backend().Requests("engage").at(0).arguments["updates"].AsList().at(0)["$set"]["email"],
              Value("a+b@example.com"));
}

TEST_F(TelemetryTest, ACrashReportCarriesAttributesBreadcrumbsAndAttachments)
{
    Backend();
    CrashReportClient client;
    client.SetAttributes({{"kid.id", "mia"}, {"environment", "Local"}});
    client.AddBreadcrumb("opened home");
    // Attributes passed to Send override those set on the client, so this report says "leo" where
    // the client holds "mia".
    client.Send("Load failure", {}, {{"kid.id", "leo"}});
    Files::Write(HomePath() + "/log.txt", "last lines");
    // One of the two attachments does not exist. The report must still be sent, with the file that
    // does.
    client.Send("With a file", {HomePath() + "/log.txt", HomePath() + "/missing"});
    Frame();

    const auto reports = Backend().Requests("crashReports");
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].arguments["attributes"]["error.message"], Value("Load failure"));
    EXPECT_EQ(reports[0].arguments["attributes"]["kid.id"], Value("leo"));
    EXPECT_EQ(reports[0].arguments["annotations"]["breadcrumbs"].Size(), 1);
    // Pins the multipart layout: the part's headers, a blank line, then the file's bytes.
    EXPECT_TRUE(
        reports[1].http.body.contains("name=\"attachment_log.txt\"; filename=\"log.txt\"\r\n\r\nlast lines\r\n"));
}

/// Posts its batches to the backend's analytics sink, as {"events": [...]}.
Outbox::Packer PackForTheSink(const LocalBackend::Server& backend)
{
    // The origin is copied when the packer is made, so building a request does not go back to the
    // backend object. The batch's first argument is not needed here.
    return [origin = backend.Origin()](const Value&, const ValueList& items) {
        return HttpRequest::PostJson(QUrl(origin + "/analytics/mp/collect"), {{"events", items}});
    };
}

TEST_F(TelemetryTest, WhatIsQueuedOfflineIsKeptOwnerOnlyAndSentAtTheNextStart)
{
    const Outbox::Storage storage{"test-outbox.json", 3600, false};
    const QString path = Device::PersistentDataPath() + "/test-outbox.json";
    Backend().Stop();
    {
        Outbox outbox(25, PackForTheSink(Backend()), storage);
        for (int index = 0; index < 3; ++index)
            outbox.Add({{"name", "offline"}, {"params", {{"index", index}}}});
        // With the backend stopped the attempts fail, and the entries must still be in the file
        // once the outbox is destroyed.
        Advance(Outbox::DelaySeconds * 2);
    }
    ASSERT_TRUE(QFile::exists(path));
    // Qt reports rights for the owner and for the current user separately. Both are masked out, so
    // any bit left over would belong to the group or to others.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());

    Backend().Resume();
    {
        Outbox outbox(25, PackForTheSink(Backend()), storage);
        Advance(Outbox::DelaySeconds * 2);
        EXPECT_EQ(outbox.Size(), 0);
    }
    const ValueList events = Backend().Events();
    ASSERT_EQ(events.size(), 3);
    // The last entry still has index 2, so the order survives the trip through the file.
    EXPECT_EQ(events[2]["params"]["index"], Value(2));
    Frame();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TelemetryTest, TheKeptQueueIsBoundedInAgeAndNumber)
{
    const Outbox::Storage storage{"test-outbox.json", 3600, false};
    Backend().Stop();
    {
        Outbox outbox(25, PackForTheSink(Backend()), storage);
        outbox.Add({{"name", "old"}});
        Frame();
        // Two hours take the "old" entry past the 3600 seconds given in the storage settings.
        Skip(2 * 3600);
        for (size_t index = 0; index < Outbox::MaxEntries + 5; ++index)
            outbox.Add({{"name", "new"}});
        // One old and MaxEntries + 5 new entries were added, six more than the queue may hold.
        EXPECT_EQ(outbox.Size(), Outbox::MaxEntries);
        Frame();
    }
    Outbox outbox(25, PackForTheSink(Backend()), storage);
    // The age limit applies on loading: the expired "old" entry is gone, which leaves one less
    // than the maximum.
    EXPECT_EQ(outbox.Size(), Outbox::MaxEntries - 1);

    // A damaged file is dropped, not sent.
    Files::Write(Device::PersistentDataPath() + "/test-outbox.json", "[{\"item\": ");
    EXPECT_EQ(Outbox(25, PackForTheSink(Backend()), storage).Size(), 0);
}

TEST_F(TelemetryTest, AQueueThatCannotBeSavedIsKeptAndSavedAtTheEnd)
{
    const Outbox::Storage storage{"test-outbox.json", 3600, false};
    const QString path = Device::PersistentDataPath() + "/test-outbox.json";
    Backend().Stop();
    {
        Outbox outbox(25, PackForTheSink(Backend()), storage);
        outbox.Add({{"name", "first"}});
        Frame();
        const QByteArray saved = Files::Read(path);
        {
            // Files may grow no larger than the one just saved, so a save that holds more than the
            // first entry fails.
            FileSizeLimit room(saved.size());
            for (int index = 1; index < 42; ++index)
                outbox.Add({{"name", "queued"}, {"index", index}});
            Frame();
        }
        // A failed save must leave the previous file whole, not cut short or empty.
        EXPECT_EQ(Files::Read(path), saved);
        // A single log line is expected, although 41 entries were added while saving was
        // impossible.
        EXPECT_EQ(LogLines().filter("test-outbox.json").size(), 1);
        EXPECT_EQ(outbox.Size(), 42);
    }
    // The limit ended with the inner scope, so the outbox could save when it was destroyed: the
    // first entry and the 41 later ones.
    EXPECT_EQ(Outbox(25, PackForTheSink(Backend()), storage).Size(), 42);
}

TEST_F(TelemetryTest, ABatchWhoseReplyWasCutIsCountedOnce)
{
    Backend().AddFault({"analytics", LocalBackend::FaultMode::Cut, 1});
    Backend().AddFault({"mixpanel", LocalBackend::FaultMode::Cut, 1});
    Analytics::Instance().LogEvent("opened");
    Mixpanel::Instance().SetToken("token");
    Mixpanel::Instance().Track("opened");
    // This leaves room for a repeat, so a single analytics request below means that none was made.
    Advance(Outbox::DelaySeconds * 4);

    // The first destination cannot tell a repeat; the second recognises it by the id that each event carries.
    EXPECT_EQ(Backend().Requests("analytics").size(), 1);
    const ValueList sent = Backend().Events("mixpanel");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_FALSE(sent[0]["params"]["$insert_id"].AsString().isEmpty());
    // The id belongs to the event and not to the attempt. A fresh one for the repeat would make
    // the event count twice.
    EXPECT_EQ(sent[0]["params"]["$insert_id"], sent[1]["params"]["$insert_id"]);
}

TEST_F(TelemetryTest, NothingIsSentWithoutTheKeys)
{
    Value settings = Backend().EnvironmentSettings();
    settings.Set("firebase", LocalBackend::With(settings["firebase"], {{"analyticsSecret", ""}}));
    settings.Remove("crashReportUrl");
    Environment::Set(settings);

    CrashReportClient client;
    client.Send("Load failure");
    Analytics::Instance().LogEvent("opened");
    // SetToken is not called in this test, unlike in the other Mixpanel tests, so this event has
    // no token to go out with.
    Mixpanel::Instance().Track("opened");
    Advance(Outbox::DelaySeconds * 2);
    EXPECT_TRUE(Backend().Requests().isEmpty());
}

} // namespace Velmora::Testing
