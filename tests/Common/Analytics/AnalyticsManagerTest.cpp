/*
 * Checks that events logged through `AnalyticsManager` arrive at the two services, seen here as
 * `analytics` and `mixpanel`, each with its own rules for names and values. The tests log events
 * whose names contain "probe", let the outbox deliver them and compare what the fake backend
 * received. Sessions, refused names, broken properties and a temporary change of user are covered.
 */
#include "Common/Manager/AnalyticsManager.h"

#include "Common/Analytics/MixpanelAnalyticsDestination.h"
#include "Common/Manager/CommonNetworkManager.h"
#include "Platform/Telemetry/Outbox.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Analytics;
using Common::Manager::AnalyticsManager;
using Common::Manager::CommonNetworkManager;
using testing::ElementsAre;

class AnalyticsManagerTest : public AppTest {
protected:
    /// The events with "probe" in their name that have reached the service.
    ValueList Probes(const QString& service)
    {
        // Events wait in the outbox before they are sent, so the clock has to pass its delay
        // before the backend is read.
        Advance(Outbox::DelaySeconds * 2);
        ValueList events = Backend().Events(service);
        // The app logs events of its own, which would upset the exact comparisons.
        events.removeIf([](const Value& event) { return !event["name"].AsString().contains("probe"); });
        return events;
    }

    QStringList ProbeNames(const QString& service)
    {
        QStringList names;
        for (const Value& event : Probes(service))
            names += event["name"].AsString();
        return names;
    }
};

TEST_F(AnalyticsManagerTest, EarlyEventsReachBothServicesInOrderWithTheirTypes)
{
    Backend();
    AnalyticsManager::InitUserSession("replaced");
    // A second session before the launch replaces the first, which the `distinct_id` below
    // confirms.
    AnalyticsManager::InitUserSession("early", {{"active_kids", -1}});
    AnalyticsManager::LogEvent("probe_first",
                               {{"count", -1}, {"share", 0.5f}, {"flag", true}, {"text", "a"}, {"none", std::nullopt}});
    Stage().Launch();
    ASSERT_TRUE(RunUntil(&CommonNetworkManager::CommonInstance));
    // The second event is logged at the moment Firebase becomes ready, to show that the waiting
    // first event still goes ahead of it.
    QObject::connect(CommonNetworkManager::CommonInstance(), &CommonNetworkManager::firebaseReady,
                     [] { AnalyticsManager::LogEvent("probe_second"); });

    for (const char* service : {"analytics", "mixpanel"}) {
        ASSERT_THAT(ProbeNames(service), ElementsAre("probe_first", "probe_second")) << service;
        const Value params = Probes(service).first()["params"];
        EXPECT_EQ(params["count"], Value(-1));
        EXPECT_EQ(params["share"], Value(0.5));
        EXPECT_EQ(params["text"], Value("a"));
    }
    // The same flag arrives as text at one service and as a boolean at the other. The user
    // property -1 likewise becomes the text "-1".
    EXPECT_EQ(Probes("analytics").first()["params"]["flag"], Value("true"));
    EXPECT_EQ(Probes("mixpanel").first()["params"]["flag"], Value(true));
    EXPECT_EQ(Probes("mixpanel").first()["params"]["distinct_id"], Value("early"));
    EXPECT_EQ(Backend().Requests("analytics").first().arguments["user_properties"]["active_kids"]["value"],
              Value("-1"));
}

TEST_F(AnalyticsManagerTest, FirebaseRefusesNamesThatMixpanelTakes)
{
    Launch();
    // The blank name lacks "probe" and would be filtered out of the lists below, so its refusal is
    // checked through the log.
    for (const char* name : {"_probe", "pro-probe", "-probe", " "})
        AnalyticsManager::LogEvent(name);
    // The event's name is acceptable to both services; the expected lists show that the property
    // `x` makes Firebase refuse it.
    AnalyticsManager::LogEvent("probe_property", {{"x", 1}});

    EXPECT_THAT(ProbeNames("analytics"), ElementsAre("-probe"));
    EXPECT_THAT(ProbeNames("mixpanel"), ElementsAre("_probe", "pro-probe", "-probe", "probe_property"));
    EXPECT_TRUE(Logged("Invalid event _probe for source firebase, skipping."));
    EXPECT_TRUE(Logged("Cannot log an event with a null or empty name!"));
}

TEST_F(AnalyticsManagerTest, APropertyThatOneServiceCannotTakeCostsTheOtherNothing)
{
    Launch();
    NamedProperty broken("broken", 1);
    // The cast gives the property a data type that neither service is expected to handle.
    broken.ValueDataType = static_cast<NamedPropertyDataType>(9);
    AnalyticsManager::InitUserSession("user", {broken});
    AnalyticsManager::LogEvent("probe", {broken, {"twice", 1}, {"twice", 2}});

    EXPECT_TRUE(Logged("Unable to init user session for destination firebase"));
    // The event itself still arrives at Firebase, only without this parameter. Mixpanel keeps the
    // later of the two values.
    EXPECT_FALSE(Probes("analytics").at(0)["params"].Contains("twice"));
    const Value tracked = Probes("mixpanel").at(0)["params"];
    EXPECT_EQ(tracked["distinct_id"], Value("user"));
    EXPECT_EQ(tracked["twice"], Value(2));
    EXPECT_FALSE(tracked.Contains("broken"));
    // Reading a number property as text is an error rather than a conversion.
    EXPECT_THROW(NamedProperty("count", 1).GetStringValue(), std::logic_error);
}

TEST_F(AnalyticsManagerTest, MixpanelCanReportAsAnotherUserForAWhile)
{
    Launch();
    AnalyticsManager::InitUserSession("parent");
    auto* mixpanel = AnalyticsManager::GetSpecificDestination<MixpanelAnalyticsDestination>();
    // Called on the Mixpanel destination itself, so the session set through `AnalyticsManager`
    // remains the one to return to.
    mixpanel->SwitchUserSession("coach");
    AnalyticsManager::LogEvent("probe");
    mixpanel->RevertUserSession();
    AnalyticsManager::LogEvent("probe");

    const ValueList events = Probes("mixpanel");
    // The user is fixed when an event is logged: both are delivered after the revert, yet the
    // first still carries "coach".
    EXPECT_EQ(events.at(0)["params"]["distinct_id"], Value("coach"));
    EXPECT_EQ(events.at(1)["params"]["distinct_id"], Value("parent"));
}

} // namespace
} // namespace Velmora::Testing
