/*
 * Signs in as different sample users and checks what the account, permission, kid and store
 * helpers answer for that session. The helpers take the current account and kid from DataManager,
 * so each test calls Enter before asking them anything. Remote config and backend replies are set
 * up before Enter, so that they are in place when the session starts.
 */
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/AppPermissionUtils.h"
#include "QEV/Util/KidUtils.h"
#include "QEV/Util/StoreUtils.h"
#include "QEV/Util/TrophyUtils.h"
#include "Support/AppTest.h"

using namespace Velmora;
using namespace Velmora::QEV::Util;
using Common::Model::AppPermission;
using QEV::Manager::DataManager;

namespace {

class AccountHelpers : public Testing::AppTest {
protected:
    void Enter(const QString& address)
    {
        SignInAs(address);
        // Tests use the selected kid and its trophy definitions right after Enter, so both the kid
        // and the trophy manifest must have arrived.
        ASSERT_TRUE(RunUntil([] { return DataManager::SelectedKid() && TrophyUtils::ManifestLoaded(); }));
    }
};

// Takes the text by value, so the coroutine holds its own copy and a later change to the caller's
// variable cannot reach it.
Task<std::optional<QString>> Give(std::optional<QString> text)
{
    co_return text;
}

} // namespace

TEST_F(AccountHelpers, AnOwnerMayDoEverythingAndTheKidsRecordIsComplete)
{
    Enter("parent@example.com");
    const auto kid = DataManager::SelectedKid();

    EXPECT_TRUE(AppPermissionUtils::UserHasPermissionForActive(AppPermission::RateClass));
    EXPECT_TRUE(AppPermissionUtils::UserHasInvitePermissionForKid(kid->Id));
    EXPECT_FALSE(AppPermissionUtils::UserHasInvitePermissionForKid("stranger"));
    EXPECT_FALSE(AccountUtils::HasDevAccess());
    EXPECT_TRUE(kid->Trophies.at(0).FullDefinition()->Appearance);
    EXPECT_EQ(Await(KidUtils::GetKidAvatarImageFromKid(kid, 32)).width(), 32);
}

TEST_F(AccountHelpers, AViewerMayOnlyView)
{
    Enter("viewer@example.com");

    EXPECT_TRUE(AppPermissionUtils::UserHasPermissionForActive(AppPermission::View));
    EXPECT_FALSE(AppPermissionUtils::UserHasPermissionForActive(AppPermission::SubmitAssessment));
    EXPECT_FALSE(AppPermissionUtils::UserHasInvitePermissionForKid("mia"));
}

TEST_F(AccountHelpers, ASettingIsChangedInTheSessionsAccount)
{
    Enter("parent@example.com");
    // A reference into the session's account, so the check after the update sees the stored value
    // itself. The new value is the opposite of the current one, which makes the change visible
    // whatever the default is.
    const auto& setting = DataManager::Instance()->CurrentUserAccount()->Settings.at(0);
    const bool changed = !setting.DefaultValue.BoolValue();

    EXPECT_TRUE(AccountUtils::UpdateAccountSettingBool(setting.InternalId, changed));
    EXPECT_EQ(setting.DefaultValue.BooleanValue, changed);
    EXPECT_FALSE(AccountUtils::UpdateAccountSettingBool("none", true));
    EXPECT_TRUE(Logged("Unable to store value 'True' for setting 'none'"));
}

TEST_F(AccountHelpers, AListedDeveloperHasAccess)
{
    Enter("developer@example.com");
    EXPECT_TRUE(AccountUtils::HasDevAccess());
}

TEST_F(AccountHelpers, AnUnreadableDeveloperListMeansNoAccess)
{
    // The closing bracket is absent, so the list does not parse. Access is refused although the
    // address appears in the text.
    Backend().SetRemoteConfig("QEVDevDateSetterWhitelist", "[\"developer@example.com\"");
    Enter("developer@example.com");
    EXPECT_FALSE(AccountUtils::HasDevAccess());
}

TEST_F(AccountHelpers, TheNextClassIsAskedForEachTime)
{
    Value next{{"id", "s"}, {"beginDateTime", "2027-03-17T16:00:00Z"}, {"checkInAvailable", "CAN_CHECK_IN"}};
    // The reply is captured by reference, so assigning next below changes what the backend
    // returns. The second call then finds no class, which shows that the first answer was not
    // cached.
    Backend().Operations().Query("futureClassInformation", [&](const auto&) { return next; });
    Enter("parent@example.com");
    const auto kid = DataManager::SelectedKid();

    EXPECT_EQ(Await(kid->NextClass()).value().CheckInAvailable, QEV::Model::CheckInStatus::CanCheckIn);
    next = nullptr;
    EXPECT_FALSE(Await(kid->NextClass()));
    EXPECT_TRUE(Logged("No upcoming class schedule found for " + kid->FirstName));
}

TEST_F(AccountHelpers, TheShopRecoversFromAFailedDownloadAndKeepsWhatItHad)
{
    Backend().SetRemoteConfig("StoreEnabled", "yes");
    Enter("parent@example.com");
    Advance(5);
    std::optional<QString> document;
    // Reads document at each download. While it is empty the download counts as failed and
    // GetStoreInfo throws.
    StoreUtils::SetGetInfoCallback([&] { return Give(document); });
    EXPECT_THROW(Await(StoreUtils::GetStoreInfo(true)), std::runtime_error);

    document = "StoreUrl: https://shop.example/kit?size=s#top";
    // The document has no title, so a default one is filled in.
    EXPECT_EQ(Await(StoreUtils::GetStoreInfo(true)).value().Title, "Shop Velmora");
    document = "[";
    EXPECT_THROW(Await(StoreUtils::GetStoreInfo(true)), std::runtime_error);
    // Without the forced refresh, the last good document is returned despite the failed download
    // just before.
    EXPECT_TRUE(Await(StoreUtils::GetStoreInfo()));

    StoreUtils::OpenStoreUrl("billboard", "promotional");
    ASSERT_EQ(host.openedLinks.size(), 1);
    // The tracking parameters join the existing query after size=s and stay in front of the #top
    // fragment.
    EXPECT_EQ(host.openedLinks[0],
              "https://shop.example/"
              "kit?size=s&utm_source=velmoraparentapp&utm_medium=billboard&utm_campaign=promotional#top");
}

TEST_F(AccountHelpers, AShopThatIsSwitchedOffOpensNothing)
{
    Backend().SetRemoteConfig("StoreEnabled", "false");
    Enter("parent@example.com");

    // Even a forced request gives an empty result while the shop is off, so there is no address to
    // open and only a log entry remains.
    EXPECT_FALSE(Await(StoreUtils::GetStoreInfo(true)));
    StoreUtils::OpenStoreUrl("navigation", "evergreen");
    EXPECT_TRUE(host.openedLinks.isEmpty());
    EXPECT_TRUE(Logged("Store URL is empty"));
}
