#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Widget/Family/FamilyRows.h"
#include "QEV/Util/AccountUtils.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using LocalBackend::FaultMode;
using QEV::Manager::DataManager;

class FamilyTest : public AppTest {
protected:
    void Open(const QString& menuEntry)
    {
        SignInAs();
        Tap("Menu");
        Tap(menuEntry);
    }

    void Invite(const QString& address, const QString& kid)
    {
        Tap("Add an Adult");
        Tap(kid);
        Tap("Email address");
        Type(address);
        Tap("Grant Access");
    }

    static bool IsOn(const QString& setting)
    {
        return QEV::Util::AccountUtils::GetAccountSettingByInternalId(setting)->DefaultValue.BoolValue();
    }
};

TEST_F(FamilyTest, ASizeGoesToTheKidItWasSentForAndLasts)
{
    SignInAs();
    Tap("Switch kid");
    Tap("Leo's profile");
    Tap("Jersey size");
    const auto leo = DataManager::SelectedKid();
    const auto kids = *DataManager::Instance()->AccountKids();
    Tap("Youth XS");
    Backend().AddFault({"updateJerseySize", FaultMode::Delay, 1, 1});
    Tap("Save");
    DataManager::Instance()->SetCurrentKid(kids.front());
    ASSERT_TRUE(RunUntil([&] { return leo->JerseySize.has_value(); }));
    EXPECT_TRUE(leo->JerseySize->UpdatedAt);
    EXPECT_EQ(kids.front()->JerseySizeDisplayText(), "Youth S");
    EXPECT_EQ(Backend().State().Get("kids", "leo")["jerseySize"]["id"].AsString(), "youth-xs");

    ASSERT_TRUE(Sees("Profile"));
    Back();
    Tap("Sofia");
    EXPECT_EQ(DataManager::SelectedKid()->Id, "sofia");
}

TEST_F(FamilyTest, OnlyAnAcceptedSwitchIsKept)
{
    Open("Settings");
    Tap("Notifications");
    Backend().AddFault({"updateAccountSettings", FaultMode::Refuse});
    Tap("Center news");
    ASSERT_TRUE(
        RunUntil([&] { return Backend().Requests("updateAccountSettings").size() == 4 && !IsOn("centerNews"); }));
    Backend().ClearFaults();
    Tap("Center news");
    Advance(0.5);
    Restart();
    WaitForHome();
    EXPECT_TRUE(IsOn("centerNews"));
}

TEST_F(FamilyTest, ARefusedChangeUndoesOnlyItself)
{
    Open("Family Access");
    Backend().AddFault({"apiMemberRevokeKidAccess", FaultMode::Refuse, 1});
    Tap("Revoke Access");
    ASSERT_TRUE(Sees("Unable to revoke viewer@example.com"));
    Tap("OK");

    Backend().AddFault({"apiMemberGrantKidAccess", FaultMode::Http500, 1});
    Invite("viewer@example.com", "Sofia Rivera");
    ASSERT_TRUE(Sees("Unable to grant viewer@example.com"));
    Tap("OK");
    const auto entries = FindAllOf<QEV::UI::Widget::AccessFamilyEntry>();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first()->PermissionRecord().Permissions.Keys(), QStringList({"mia", "leo"}));

    Invite("abc", "Sofia Rivera");
    EXPECT_TRUE(Sees("Invalid email address."));
}

TEST_F(FamilyTest, ThePagesGrantAndRevoke)
{
    Open("Settings");
    Tap("User Management");
    Invite("gran@example.com", "Sofia Rivera");
    ASSERT_TRUE(Sees("View, Submit Assessment, Rate Class"));

    Backend().AddFault({"apiMemberRevokeKidAccess", FaultMode::Refuse, 1});
    Tap("viewer@example.com");
    Tap("Revoke Access");
    ASSERT_TRUE(Sees("Unable to revoke"));
    Advance(1);
    Tap("OK");
    Tap("viewer@example.com");
    Tap("Revoke Access");
    ASSERT_TRUE(Sees("gran@example.com"));
    EXPECT_TRUE(Backend().State().Where("access", "userId", "viewer").isEmpty());

    Back();
    Tap("Sign Out");
    Advance(2);
    SignInByCode("gran@example.com");
    ASSERT_EQ(DataManager::Instance()->AccountKids()->size(), 1u);
    EXPECT_EQ(DataManager::SelectedKid()->Id, "sofia");
}

} // namespace
} // namespace Velmora::Testing
