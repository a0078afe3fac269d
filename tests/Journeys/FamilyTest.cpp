/*
 * Plays a parent's way through kids, jersey sizes, settings and shared access in the running app,
 * against a local backend. Taps drive the screens, faults added beforehand make chosen requests
 * fail or arrive late, and the checks compare what is shown with what the managers hold. Some
 * tests restart the app or sign in as another user, to tell what was really saved from what was
 * only on screen. A fault has to be added before the tap that sends its request.
 */
#include "Common/Manager/DialogManager.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Widget/Settings/AccessWidgets.h"
#include "QEV/UI/Widget/Settings/KidEntries.h"
#include "QEV/Util/AccountUtils.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace QEV::UI::Widget;
using LocalBackend::FaultMode;
using QEV::Manager::DataManager;
using testing::ElementsAre;

// These two are the names by which the backend's faults pick out a request.
constexpr char GrantCall[] = "apiMemberGrantKidAccess";
constexpr char RevokeCall[] = "apiMemberRevokeKidAccess";
constexpr char FullAccess[] = "View, Submit Assessment, Rate Class";

class FamilyTest : public AppTest {
protected:
    /// Taps each control, and lets what it opens come to rest.
    void Go(const QStringList& controls)
    {
        for (const QString& control : controls) {
            Tap(control);
            Advance(0.8);
        }
    }

    void TypeAddress(const QString& address)
    {
        Tap("Their e-mail");
        // Selects what is already in the field, so that typing replaces it instead of adding to
        // it.
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(address);
    }

    void ChooseKid(int index) { Tap(FindAllOf<KidToggleEntry>().at(index)->txtName()); }

    void DismissError(const QString& text)
    {
        // A failed ASSERT leaves only this helper: OK is not tapped, but the calling test goes on.
        ASSERT_TRUE(Sees(text));
        Go({"OK"});
    }

    QStringList KidNames()
    {
        QStringList names;
        for (const auto& kid : DataManager::Instance()->AccountKidsOrEmpty())
            names << kid->FirstName;
        return names;
    }
};

TEST_F(FamilyTest, AJerseySizeThatFailsToSaveSaysSoWhileThePageIsOpen)
{
    SignInAs();
    Go({"Switch kid", "Profile of Leo", "Jersey size"});
    Backend().AddFault({"updateJerseySize", FaultMode::Refuse});
    Go({"Youth M", "Save"});
    DismissError("Something went wrong submitting to the server.");
    Backend().ClearFaults();
    ASSERT_TRUE(Sees("Save"));
    // The size is not chosen again, so this works only if the page kept it after the refusal.
    Go({"Save"});
    EXPECT_TRUE(Sees("White Level 3"));
    EXPECT_EQ(DataManager::SelectedKid()->JerseySizeDisplayText(), "Youth M");
}

TEST_F(FamilyTest, TheSwitcherLeadsToAJerseySizeThatGoesToTheKidItWasSentFor)
{
    SignInAs();
    Go({"Switch kid", "Sofia", "Switch kid"});
    // Sofia has just been selected and comes first.
    EXPECT_THAT(KidNames(), ElementsAre("Sofia", "Mia", "Leo"));
    const auto sofia = DataManager::SelectedKid();
    Go({"Profile of Leo"});
    EXPECT_TRUE(Shows("White Level 3") && Shows("Unknown"));
    const auto leo = DataManager::SelectedKid();

    Go({"Jersey size"});
    const QString size = FindAllOf<JerseySizeEntry>().first()->jerseySizeTxt();
    // The reply is held back long enough to leave the page and select another kid while the save
    // is under way.
    Backend().AddFault({"updateJerseySize", FaultMode::Delay, 1, 3});
    Go({size, "Save"});
    Back();
    DataManager::Instance()->SetCurrentKid(sofia);
    // `leo` was taken before the switch, so this waits for the kid that the size was sent for, not
    // for the one selected now.
    ASSERT_TRUE(RunUntil([&] { return leo->JerseySize.has_value(); }));
    EXPECT_TRUE(leo->JerseySize->UpdatedAt);
    EXPECT_NE(sofia->JerseySizeDisplayText(), size);
    Back();
    ASSERT_TRUE(Sees("Your kids"));

    // After a restart the size can no longer come from the objects the test has held on to.
    Restart();
    WaitForHome();
    Go({"Switch kid", "Profile of Leo"});
    EXPECT_TRUE(Shows(size));
}

TEST_F(FamilyTest, ElevenKidsScrollAndOnlyTenCanBeSharedAtOnce)
{
    SignInAs("large@example.com");
    Go({"Switch kid", "Kit"});
    EXPECT_EQ(DataManager::SelectedKid()->FirstName, "Kit");
    Go({"Menu", "Family Access", "Add Family Member"});
    // The first ten are accepted; the eleventh tap brings the message and leaves its switch off.
    for (int kid = 0; kid < 11; ++kid)
        ChooseKid(kid);
    DismissError("more than 10 children");
    EXPECT_FALSE(FindAllOf<KidToggleEntry>().last()->isOn());
}

TEST_F(FamilyTest, SettingsPagesGiveTheHeaderBackAndKeepOnlyWhatWasSaved)
{
    // Reads the setting as the app holds it, apart from how the switch is drawn.
    const auto isOn = [](const char* id) {
        return QEV::Util::AccountUtils::GetAccountSettingByInternalId(id)->DefaultValue.BoolValue();
    };
    SignInAs();
    Go({"Menu", "Settings", "Account & membership", "Manage Membership"});
    EXPECT_TRUE(Shows("parent@example.com") && !Shows("Switch kid"));
    Back();
    ASSERT_TRUE(Sees("Switch kid"));
    Go({"Help center", "Send Feedback", "Back", "Notifications", "Center news"});
    // One link from Manage Membership and one from Send Feedback.
    EXPECT_EQ(host.openedLinks.size(), 2);

    Backend().AddFault({"updateAccountSettings", FaultMode::Refuse});
    Go({"After class"});
    // The refused tap must be undone twice: in the setting here, and in the drawn switch below.
    EXPECT_TRUE(isOn("afterClass"));
    EXPECT_TRUE(Find("After class")->parentItem()->property("looksOn").toBool());

    Restart();
    WaitForHome();
    // This change was made before the fault was added, so it was saved and must outlast the
    // restart.
    EXPECT_TRUE(isOn("centerNews"));
    Go({"Menu", "Settings", "Sign Out"});
    EXPECT_TRUE(Sees("E-mail"));
}

TEST_F(FamilyTest, APageThatCannotOpenSaysWhetherTheLinkOrTheDeviceRefusedIt)
{
    const struct {
        QStringList page;
        bool appTakesIt;
        const char* message;
    } cases[] = {
        {{"Account & membership", "Manage Membership"}, true, "The Manage Membership link could not be opened."},
        {{"Help center", "Send Feedback"},
         false,
         "Unable to open Send Feedback. There is no app on this device that can open it."},
    };
    // The app itself must turn this link down, as the host would take it in the first case. In the
    // second case the link is fine and the host refuses.
    Backend().SetRemoteConfig("ManageMembershipLink", "javascript:alert(1)");
    SignInAs();
    Go({"Menu", "Settings"});
    for (const auto& [page, appTakesIt, message] : cases) {
        host.opensLinks = appTakesIt;
        Go(page);
        DismissError(message);
        EXPECT_TRUE(host.openedLinks.isEmpty()) << message;
        Back();
        ASSERT_TRUE(Sees("Switch kid"));
    }
}

TEST_F(FamilyTest, AGrantedAdultSeesJustThoseKidsUntilRevoked)
{
    SignInAs();
    Go({"Menu", "Family Access", "Add Family Member"});
    TypeAddress("abc");
    // No kid is chosen yet either, so the message also shows that the address is checked first.
    Go({"Grant Access"});
    DismissError("Invalid email address.");
    TypeAddress("gran@example.com");
    Go({"Grant Access"});
    DismissError("No children selected.");
    // The second entry is Leo, the only kid that the other adult may see later.
    ChooseKid(1);
    Go({"Grant Access"});
    EXPECT_TRUE(Shows(FullAccess) && Find("Revoke access of gran@example.com")->isEnabled());

    const auto signInAs = [this](const QString& address) {
        QEV::Util::AccountUtils::SignOut();
        SignInByCode(address);
    };
    signInAs("gran@example.com");
    EXPECT_THAT(KidNames(), ElementsAre("Leo"));
    // Having been given access to Leo does not include the right to pass it on. The refusal
    // arrives both as an error and as a reply without success.
    const auto refused = Await(QEV::Manager::NetworkManager::Instance()->GrantKidAccess(
        "other@example.com", {{"leo", {Common::Model::AppPermission::View}}}));
    EXPECT_TRUE(refused.error && !refused.value->Success);

    signInAs("parent@example.com");
    Go({"Menu", "Settings", "User Management", "gran@example.com", "Revoke Access"});
    ASSERT_TRUE(Sees("Add User"));
    EXPECT_FALSE(Shows("gran@example.com"));
    // Revoking takes the kids away but not the account: signing in still works.
    signInAs("gran@example.com");
    EXPECT_THAT(KidNames(), testing::IsEmpty());
}

TEST_F(FamilyTest, TheScreenUndoesOnlyWhatARefusedChangeDid)
{
    SignInAs();
    // Each fault is used up by one request, so the revoke and the first grant fail and the second
    // grant goes through.
    Backend().AddFault({GrantCall, FaultMode::Refuse, 1});
    Backend().AddFault({RevokeCall, FaultMode::Garbage, 1});
    Go({"Menu", "Family Access", "Revoke access of viewer@example.com"});
    DismissError("Unable to revoke viewer@example.com access to kids.");

    // The same entries are made twice, first against the refusal and then without it.
    for (const bool refused : {true, false}) {
        Go({"Add Family Member"});
        TypeAddress("viewer@example.com");
        ChooseKid(0);
        ChooseKid(2);
        Go({"Grant Access"});
        if (refused)
            DismissError("Unable to grant viewer@example.com access to kids.");
        // The failed revoke has put the viewer back, and a grant to someone already listed must
        // not add a second entry.
        EXPECT_EQ(FindAllOf<AccessFamilyEntry>().size(), 1);
        // The viewer starts with two kids. Of the two granted here one is new, so success gives
        // three, not four; a refusal leaves the two as they were.
        EXPECT_EQ(FindAllOf<KidAccessTextItem>().size(), refused ? 2 : 3);
        EXPECT_EQ(Shows(FullAccess), !refused);
    }
}

TEST_F(FamilyTest, ThePagesReportFailuresAlsoAfterTheyWereLeft)
{
    SignInAs();
    Backend().AddFault({RevokeCall, FaultMode::Refuse, 1});
    Go({"Menu", "Settings", "User Management", "viewer@example.com", "Revoke Access"});
    DismissError("Unable to revoke");

    Go({"Add User"});
    TypeAddress("parent@example.com");
    // With no kid chosen the button is disabled, though a tap on it in that state still explains
    // what is missing, as the test of the granted adult shows.
    EXPECT_FALSE(Find("Grant Access")->isEnabled());
    ChooseKid(0);
    Backend().AddFault({GrantCall, FaultMode::Delay, 1, 4});
    // Both pages are left before the delayed reply arrives: three steps of 0.8 s take 2.4 s.
    Go({"Grant Access", "Back", "Back"});
    // Proves that the reply is still out, so the message below can only appear after the pages are
    // gone.
    EXPECT_FALSE(Common::Manager::DialogManager::Instance()->AnyShowing());
    DismissError("You already have access.");

    // The failure must not linger: a new page accepts another address and its grant succeeds.
    Go({"User Management", "Add User"});
    TypeAddress("gran@example.com");
    ChooseKid(0);
    Go({"Grant Access"});
    EXPECT_TRUE(Sees(FullAccess));
}

} // namespace
} // namespace Velmora::Testing
