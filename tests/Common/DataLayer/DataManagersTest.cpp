/*
 * Drives the user, student, config and version managers through the accessor and the local
 * backend. The sign-in test records events as words in an EventLog and compares the whole sequence
 * at the end, so the order of its steps matters. The other tests set faults in the backend to see
 * what the caches still deliver, and check which accessor is in charge and how a retry starts it
 * again.
 */
#include "Common/DataLayer/DataLayerEvents.h"
#include "Common/DataLayer/DataLayerTest.h"
#include "Common/DataLayer/DataManagers/CommonStudentDataManager.h"
#include "Common/DataLayer/DataManagers/CommonVersionDataManager.h"
#include "Common/Event/Events.h"
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/FirebaseInitializationErrorDialog.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::DataLayer;
using namespace Common::Manager;
using LocalBackend::FaultMode;
using DataManagersTest = DataLayerTest;
using StartErrorDialogTest = AppTest;

struct EventLog : QObject {
    EventLog()
    {
        EventManager::Instance()->AddListener(this, &EventLog::OnLogin);
        EventManager::Instance()->AddListener(this, &EventLog::OnPin);
        EventManager::Instance()->AddListener(this, &EventLog::OnCenter);
    }

    bool OnLogin(const LoginStatusChangedEvent& event) { return Add(event.LoggedIn ? "in" : "out"); }
    bool OnPin(const Common::Event::PinVerificationEvent& event) { return Add(event.PinValid ? "valid" : "invalid"); }
    bool OnCenter(const CurrentCenterChangedEvent& event) { return Add(*event.CurrentCenter); }

    bool Add(const QString& word)
    {
        words << word;
        // The log just watches, so the event goes on to other listeners.
        return EventManager::ContinueProcessing;
    }

    QStringList words;
};

TEST_F(DataManagersTest, StaffSignInByCodeVerifyAPinAndLeaveNothingBehind)
{
    Start("");
    EventLog events;
    CommonUserDataManager& user = accessor->user;
    user.Init();
    EXPECT_TRUE(Await(user.RequestOtpEmail("parent@example.com")).value);
    EXPECT_TRUE(Await(user.AttemptOtpLogin("parent@example.com", "wrong")).error);
    EXPECT_FALSE(user.IsUserLoggedIn());
    ASSERT_TRUE(Await(user.AttemptOtpLogin("parent@example.com", Backend().LastSignInCode())).value);
    EXPECT_EQ(user.CurrentAuthenticatedLoginEmail(), "parent@example.com");

    // As the final word list shows, the empty PIN brings no event, "2468" brings "valid" and
    // "0000" brings "invalid". The refused one must leave the accepted PIN and its coach in place.
    for (const char* pin : {"", "2468", "0000"})
        Await(user.RequestPinVerification(pin));
    EXPECT_EQ(user.Pin(), "2468");
    EXPECT_EQ(user.CoachInfo()->Id, "marcus");
    EXPECT_TRUE(user.PinHasRoleForAnyCenter(RoleIdentifier::Coach) && user.HasRoleForAnyCenter(RoleIdentifier::Coach));
    EXPECT_FALSE(user.HasRoleForCenter(RoleIdentifier::Coach, "elsewhere"));

    // The stubbed list for centre c mixes "ADMIN" with an unknown word and a number, which must
    // not keep the admin role from being read.
    Backend().Operations().Function("httpsApiAuthenticatePin", [](auto&) {
        return ParseJson(R"({"validPin": true, "userInfo": {"userId": 7}, "roles": {"c": ["ADMIN", "x", 3]}})");
    });
    Await(user.RequestPinVerification("1"));
    EXPECT_FALSE(user.CoachInfo());
    EXPECT_TRUE(user.PinHasRoleForAnyCenter(RoleIdentifier::Admin));

    user.SetCurrentCenter("c");
    // A repeated centre is no change: the log holds a single "c".
    user.SetCurrentCenter("c");
    // This request is under way when the user logs out. The stub would call the PIN valid, but
    // after the logout it must count as "invalid" and bring back neither PIN nor roles.
    const Task<> late = user.RequestPinVerification("1");
    user.Logout();
    Await(late);
    Frame(2);
    EXPECT_FALSE(user.Pin() || user.CommonPermissions || user.PinHasRoleForAnyCenter(RoleIdentifier::Admin));
    EXPECT_EQ(events.words.join(' '), "in valid invalid valid c out invalid");
}

TEST_F(DataManagersTest, AvatarsAndRanksOutlastFailedFetches)
{
    Start();
    CommonStudentDataManager students;
    students.InitDataSource(firebase, nullptr, http);
    students.Init();

    const QImage avatar = Await(students.GetChildAvatarImageFromId("mia", 0));
    ASSERT_FALSE(avatar.isNull());
    // The ampersand belongs to the id; were it to end the id early, this could fetch the picture
    // of "mia".
    EXPECT_TRUE(Await(students.GetChildAvatarImageFromId("mia&x=1", 0)).isNull());
    Backend().AddFault({"legacyGateway", FaultMode::Garbage});
    Skip(2 * 24 * 3600);
    // Two days on, the stored picture is due for a new fetch, whose garbage reply is logged. The
    // old picture must still be there at once, so the next call reads Result without waiting.
    students.GetChildAvatarImageFromId("mia", 0);
    EXPECT_TRUE(RunUntil([&] { return Logged("The reply is no picture"); }));
    EXPECT_EQ(students.GetChildAvatarImageFromId("mia", 0).Result().size(), avatar.size());

    const size_t ranks = Await(students.GetRanks()).value.value().size();
    EXPECT_GT(ranks, 1u);
    Backend().AddFault({"ranks", FaultMode::Refuse});
    EXPECT_EQ(Await(students.GetRanks()).value.value().size(), ranks);
    EXPECT_TRUE(Logged("Falling back to cached copy."));

    // With the cache cleared there is nothing to fall back on while "ranks" is still refused.
    students.ClearCache();
    EXPECT_FALSE(Await(students.GetRanks()).value);
    Backend().Stop();
    EXPECT_TRUE(Await(students.GetChildAvatarImageFromId("mia", 0)).isNull());
}

TEST_F(DataManagersTest, TheFirstAccessorServesTheConfig)
{
    Backend().SetRemoteConfig("Big", 3'000'000'000);
    Backend().SetRemoteConfig("LegacyGatewayUrlLive", "https://live.example.com");
    Start();
    SampleAccessor second;
    second.OnCreated();
    // While the first accessor lives, a second one must not run its Init.
    EXPECT_EQ(second.starts, 0);

    // 3,000,000,000 is above 2,147,483,647, the largest 32-bit int, and must raise an error
    // instead of wrapping round.
    EXPECT_THROW(accessor->config.GetIntConfigValue("Big"), std::overflow_error);
    EXPECT_TRUE(CommonDataAccessor::LegacyGatewayUrl().startsWith(Backend().Origin()));
    // The same call gives an address on the local backend until this flag is set, then the Live
    // entry of the remote config.
    CommonDataAccessor::Flags().IsProductionEnvironment = true;
    EXPECT_EQ(CommonDataAccessor::LegacyGatewayUrl(), "https://live.example.com");

    CommonVersionDataManager version;
    accessor->BuildNumberInfo = {"412"};
    EXPECT_EQ(version.BuildNumber(), "unknown");
    version.Init();
    EXPECT_EQ(version.BuildNumber(), "412");
}

TEST_F(StartErrorDialogTest, RetryingStartsTheAccessorAgain)
{
    SignInAs("nokids@example.com");
    EXPECT_TRUE(DataLayerManager::Instance());
    SampleAccessor accessor;
    accessor.OnCreated();
    DialogManager::QueueDialog<Common::UI::Dialog::FirebaseInitializationErrorDialog>();
    Tap("Try Again");
    EXPECT_TRUE(SeesNo("We couldn't get started"));
    // One start comes from OnCreated and the second from the tap.
    EXPECT_EQ(accessor.starts, 2);
}

} // namespace
} // namespace Velmora::Testing
