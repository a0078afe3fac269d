/*
 * Checks what becomes of a signed-in family when the app restarts, a token runs out, the backend
 * refuses a call, or the user changes while a reply is still on its way. SetUp signs in before
 * each test; the test then bends the local backend with a fault, changed data or skipped time, and
 * reads the result from the screen and from the two manager singletons. The tests that end in a
 * forced sign-out share ExpectKickedOut, which looks at the dialog, the login screen and the
 * emptied session.
 */
#include "Platform/Device/Preferences.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/Util/ProgramUtils.h"
#include "QEV/Util/TrophyUtils.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {

using namespace QEV::Manager;
using LocalBackend::FaultMode;

class SessionTest : public AppTest {
protected:
    void SetUp() override { SignInAs(); }

    static DataManager& Session() { return *DataManager::Instance(); }
    static NetworkManager& Network() { return *NetworkManager::Instance(); }

    // The message has to outlast five seconds, so a dialog that closes by itself fails here. One
    // Back must then uncover the login screen, with nothing of home left and no kids or user in
    // the managers.
    void ExpectKickedOut()
    {
        ASSERT_TRUE(Sees("Authentication invalid. Please sign back in."));
        Advance(5);
        EXPECT_TRUE(Shows("Authentication invalid."));
        Back();
        Advance(1);
        EXPECT_FALSE(Shows("Authentication invalid."));
        EXPECT_TRUE(Shows("Every class."));
        EXPECT_FALSE(Shows("Menu") || Shows("Switch kid"));
        EXPECT_FALSE(Session().AccountKids() || Session().CurrentKid() || Network().CurrentUser());
    }
};

TEST_F(SessionTest, TheNextStartOpensHomeForTheKidLastPicked)
{
    EXPECT_EQ(Session().CurrentKid()->FirstName, "Mia");
    // Newest first: the comparison is greater-than on BeginAt, and equal times are allowed.
    EXPECT_TRUE(
        std::ranges::is_sorted(Session().CurrentKid()->Attendances, std::greater(), &QEV::Model::Attendance::BeginAt));
    EXPECT_TRUE(QEV::Util::TrophyUtils::ManifestLoaded());
    EXPECT_EQ(QEV::Util::ProgramUtils::Programs().size(), 3);
    Session().SetCurrentKid(Session().AccountKids()->at(1));

    Restart();
    // Waits for whichever comes first, login or home, so that the next line can tell a direct
    // start into home from a detour through login.
    ASSERT_TRUE(RunUntil([&] { return Shows("Every class.") || FindOf<QEV::UI::Screen::HomeScreen>(); }));
    EXPECT_FALSE(Shows("Every class."));
    EXPECT_EQ(Session().CurrentKid()->FirstName, "Leo");
}

TEST_F(SessionTest, AnExpiredTokenIsRenewedUnnoticed)
{
    Skip(2 * 3600);
    EXPECT_TRUE(Await(Network().LoadProfileInfoAsync()));
    Skip(2 * 3600);
    EXPECT_EQ(Await(Network().GetStudioNameForUser("parent")), "Riverside");
}

TEST_F(SessionTest, AGatewayRefusalLeavesNothingOfTheFamilyToTheNextAdult)
{
    // Both values belong to the first adult's session and must be gone after the sign-out.
    Session().FocusPreviewToolOn = true;
    Session().CurrentProgram = QEV::Util::ProgramUtils::Programs().front();
    Backend().AddFault({"gateway", FaultMode::Unauthenticated});
    // Neither call is awaited. However many of them are refused, the single Back in
    // ExpectKickedOut has to clear the message.
    QEV::Util::ProgramUtils::GetPrograms();
    QEV::Util::TrophyUtils::FetchTrophyDefinitionManifest();
    ExpectKickedOut();
    EXPECT_FALSE(Session().FocusPreviewToolOn || Session().CurrentProgram);

    Backend().ClearFaults();
    SignInByCode("nokids@example.com");
    EXPECT_FALSE(Session().CurrentKid());
    EXPECT_TRUE(Session().Permissions().empty());
    EXPECT_FALSE(Shows("Mia"));
    // The stored choice outlives the sign-out, and an account without kids does not overwrite it.
    EXPECT_EQ(Preferences::GetString("SelectedKidId"), "mia");
}

TEST_F(SessionTest, AFunctionsRefusalSignsOut)
{
    Backend().AddFault({"apiGetStudioNameForUser", FaultMode::Unauthenticated});
    Network().GetStudioNameForUser("parent");
    ExpectKickedOut();
}

TEST_F(SessionTest, ARevokedSignInIsExplainedToo)
{
    Backend().State().Update("users", "parent", {{"disabled", true}});
    Skip(2 * 3600);
    QEV::Util::ProgramUtils::GetPrograms();
    ExpectKickedOut();
}

TEST_F(SessionTest, RepliesThatArriveAfterTheUserChangedAreDropped)
{
    // The fault holds up one account query, the one started on the next line. The second user's
    // own load goes through at once.
    Backend().AddFault({"account", FaultMode::Delay, 1, 20});
    const auto load = Network().LoadProfileInfoAsync();
    Frame(3);
    Network().SignOut();
    SignInByCode("glofox@example.com");

    EXPECT_FALSE(Await(load));
    EXPECT_EQ(Session().CurrentKid()->FirstName, "Zuri");
    EXPECT_TRUE(Session().IsGlofoxCenter);
}

TEST_F(SessionTest, AReloadWhoseKidsQueryFailsKeepsTheKids)
{
    // Only the kids field fails, so the account itself still loads and the reload counts as a
    // success.
    Backend().Operations().Field("Account", "kids",
                                 [](const auto&) -> Value { throw LocalBackend::Refusal("down", "No kids today."); });
    EXPECT_TRUE(Await(Network().LoadProfileInfoAsync()));
    EXPECT_TRUE(
        Logged("Error fetching kids for account $parent: $Error loading kids for account $parent: No kids today."));
    EXPECT_EQ(Session().AccountKids()->size(), 3);
    EXPECT_EQ(Session().CurrentKid()->FirstName, "Mia");
}

} // namespace Velmora::Testing
