/*
 * Hands push messages to the messaging layer and checks which link, screen and kid they lead to,
 * and when the messaging token is uploaded. Deliver() plays the incoming message, Reaches() waits
 * for the app to settle, and the host and the local backend record the outcome. Messages arrive
 * both in a running app and before Launch(), where they have to be kept until the app can act on
 * them.
 */
#include "Common/Manager/AppStateManager.h"
#include "Platform/Device/Notifications.h"
#include "Platform/Firebase/Messaging.h"
#include "Platform/Telemetry/Outbox.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/MessagingUtilities.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace QEV::AppState;
using namespace QEV::Util;
using Common::Manager::AppStateManager;
using QEV::Manager::DataManager;
using testing::ElementsAre;

class PushMessages : public AppTest {
protected:
    static void Deliver(QMap<QString, QString> data, bool tapped = true)
    {
        Firebase::Messaging::Instance().Deliver({.data = std::move(data), .notificationOpened = tapped});
    }

    template <class State>
    bool Reaches()
    {
        // A state can be current while its transition still runs, so both are checked before a
        // test goes on to press Back.
        return RunUntil([] { return AppStateManager::IsCurrentState<State>() && !AppStateManager::Transitioning(); });
    }

    static QString SecondKidId() { return DataManager::Instance()->AccountKids()->at(1)->Id; }
    qsizetype TokenUploads() { return Backend().Requests("apiSetMessagingTokenForUser").size(); }
};

TEST_F(PushMessages, ATapOpensTheLinkTheScreenAndTheKidInThatOrder)
{
    SignInAs("parent@example.com");
    EXPECT_TRUE(MessagingUtilities::HasMessagingPermission());
    EXPECT_EQ(Device::Notifications::Instance().Channels().size(), 2);

    const QMap<QString, QString> data{
        {"url", "See WWW.example.com/camp, today"}, {"linkScreen", "navigation_screen"}, {"linkKidId", SecondKidId()}};
    // The same data arrives untapped first. The single opened link below proves that this delivery
    // did nothing.
    Deliver(data, false);
    Deliver(data);
    ASSERT_TRUE(Reaches<NavigationScreenState>());
    // The address is picked out of the sentence: the comma is dropped, the host put in lower case
    // and https added.
    EXPECT_THAT(host.openedLinks, ElementsAre("https://www.example.com/camp"));
    EXPECT_EQ(DataManager::SelectedKid()->Id, SecondKidId());

    Advance(Outbox::DelaySeconds * 2);
    QStringList reported;
    for (const Value& event : Backend().Events("mixpanel")) {
        // Properties within one event are collected in this fixed order, so the final check proves
        // the order between events, not inside one.
        for (const char* property : {"message_url", "to_screen", "message_linkscreen", "message_kid_id"}) {
            if (event["params"].Contains(property))
                reported += property;
        }
    }
    EXPECT_THAT(reported, ElementsAre("message_url", "to_screen", "message_linkscreen", "message_kid_id"));
}

TEST_F(PushMessages, ALaunchFromAMessageOpensItsScreenForItsKidWithHomeBehind)
{
    SignInAs("parent@example.com");
    // Read while the account is still loaded, before the stage closes.
    const QString kid = SecondKidId();
    CloseStage();

    Backend();
    Deliver({{"linkScreen", "navigation_screen"}, {"linkKidId", kid}});
    Launch();
    ASSERT_TRUE(Reaches<NavigationScreenState>());
    EXPECT_EQ(DataManager::SelectedKid()->Id, kid);
    // The stored name is cleared once used, so that it cannot open the screen a second time.
    EXPECT_EQ(MessagingUtilities::StoredScreenName(), QEV::Model::ScreenName::None);

    Advance(2);
    Back();
    ASSERT_TRUE(Reaches<HomeScreenState>());
    Back();
    EXPECT_TRUE(RunUntil([&] { return host.quitRequested; }));
}

TEST_F(PushMessages, WhatAMessageMayNotOpenStaysShut)
{
    SignInAs("parent@example.com");
    Deliver({{"url", "file:///etc/passwd"}, {"linkScreen", "dev_options_screen"}});
    Deliver({{"linkScreen", "nowhere"}, {"linkKidId", "stranger"}});
    // There is no new state to wait for when nothing should happen, so a wrong reaction gets two
    // seconds to show itself.
    Advance(2);

    EXPECT_THAT(host.openedLinks, testing::IsEmpty());
    EXPECT_TRUE(AppStateManager::IsCurrentState<HomeScreenState>());
    EXPECT_FALSE(Logged("DevOptionsScreen"));
    EXPECT_FALSE(DataManager::SelectedKid());
}

TEST_F(PushMessages, TheTokenGoesUpUntilItArrivesAndThenOnceADay)
{
    // One unreadable reply means that the token does not count as delivered, so the next request
    // for it uploads again.
    Backend().AddFault({"apiSetMessagingTokenForUser", LocalBackend::FaultMode::Garbage, 1});
    SignInAs("parent@example.com");
    ASSERT_EQ(TokenUploads(), 1);
    Await(MessagingUtilities::GetMessagingToken());
    ASSERT_EQ(TokenUploads(), 2);

    // Stops ten seconds short of the 86,400 in a day, where no upload is due. The 12 seconds
    // skipped later pass that mark.
    Skip(86'390);
    Await(MessagingUtilities::GetMessagingToken());
    EXPECT_EQ(TokenUploads(), 2);
    Skip(12);
    Await(MessagingUtilities::GetMessagingToken());
    EXPECT_EQ(TokenUploads(), 3);
    // The token itself must not appear in the log.
    EXPECT_FALSE(Logged(Await(Firebase::Messaging::Instance().GetToken())));
}

} // namespace
} // namespace Velmora::Testing
