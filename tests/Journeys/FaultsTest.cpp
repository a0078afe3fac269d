// Every operation that a parent can trigger, against every way in which the backend can fail.

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/GlassPaneManager.h"
#include "Platform/Device/Preferences.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Util/StateUtils.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using LocalBackend::FaultMode;
using QEV::Manager::NetworkManager;
using QEV::Model::ScreenName;

struct Operation {
    const char* name;
    /// As the backend's faults know it.
    const char* request;
    ScreenName screen;
    /// The controls to tap there. A step that starts with ">" is typed.
    QStringList steps;
    /// Shown only once the operation has succeeded.
    QString success;
    bool changesData = false;
    const char* kid = "mia";
};

void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

const Operation Operations[] = {
    {"Feed", "appQevHomeScreenFeed", ScreenName::Home, {}, "Attendance streak"},
    {"NextClass", "futureClassInformation", ScreenName::Home, {}, "Class Starts"},
    {"CheckIn", "parentCheckIn", ScreenName::Home, {"Check In", "Yes, Check In"}, "Checked into Class", true},
    {"RateClass", "apiMemberSubmitFeedback", ScreenName::Home, {"5 stars", "Submit"}, "Thank", true},
    {"EditFeedback",
     "submitClassFeedback",
     ScreenName::AttendanceHistory,
     {"March 15th 4:30pm", "Add Feedback", "5 stars", "Save Feedback"},
     "Thank you!",
     true},
    {"Focus", "account", ScreenName::Focus, {}, "Balance and Landing"},
    {"Practice",
     "submitHomeworkActivityCompletion",
     ScreenName::Focus,
     {"Flamingo Freeze", "Log Practice", "A little help", "Submit"},
     "Way to go!",
     true},
    {"Roadmap", "roadMapEntries", ScreenName::Roadmap, {}, "Patterns in Motion"},
    {"Assessment", "apiMemberFetchAssessment", ScreenName::Assessment, {"Begin Assessment"}, "stay with a game"},
    {"Results", "apiMemberFetchAssessmentResults", ScreenName::AssessmentResults, {}, "Attention", false, "sofia"},
    {"Timeline", "apiMemberFetchKidTimeline", ScreenName::Timeline, {}, "Coach award"},
    {"AccessList", "apiMemberGetUsersWithKidAccess", ScreenName::AccessManagement, {}, "viewer@example.com"},
    {"Grant",
     "apiMemberGrantKidAccess",
     ScreenName::Settings,
     {"User Management", "Add User", "Their e-mail", ">gran@example.com", "Mia Rivera", "Grant Access"},
     "Rate Class",
     true},
    {"Revoke",
     "apiMemberRevokeKidAccess",
     ScreenName::AccessManagement,
     {"Revoke access of viewer@example.com"},
     "It is just you so far",
     true},
    {"JerseySizes", "jerseySizes", ScreenName::Navigation, {"Switch kid", "Profile of Mia", "Jersey size"}, "Youth XL"},
    {"VideoLibrary", "appFetchQevContentLibrary", ScreenName::VideoLibrary, {}, "Jump and Throw"},
};

class FaultsTest : public AppTest, public testing::WithParamInterface<Operation> {
protected:
    void SetUp() override
    {
        Preferences::SetString("SelectedKidId", GetParam().kid);
        SignInAs();
    }

    /// Starts from the menu, signed in and with no dialog, whatever the attempt before has left.
    void Attempt(FaultMode mode)
    {
        Backend().ClearFaults();
        if (NetworkManager* network = NetworkManager::Instance(); !network->CurrentUser()) {
            Await(network->RequestOtpEmail("parent@example.com"));
            Await(network->AttemptOtpLogin("parent@example.com", Backend().LastSignInCode()));
            WaitForHome();
        }
        Await(DialogManager::Instance()->CloseAll());
        Open(ScreenName::Navigation);

        Backend().ClearRequests();
        Backend().AddFault({GetParam().request, mode, LocalBackend::Fault::Always, 1});
        Open(GetParam().screen);
        for (const QString& step : GetParam().steps) {
            if (!NetworkManager::Instance()->CurrentUser())
                break;
            step.startsWith('>') ? Type(step.sliced(1)) : Tap(step);
            WaitForScreen();
        }
        ASSERT_TRUE(RunUntil([&] { return !Backend().Requests(GetParam().request).isEmpty(); }));
    }

    void ExpectCleanFailure()
    {
        Advance(1.5);
        EXPECT_TRUE(RunUntil([this] { return !IsBusy(); })) << VisibleTexts().join(" | ");
        EXPECT_FALSE(Shows(GetParam().success));
    }

private:
    void Open(ScreenName screen)
    {
        QEV::Util::StateUtils::TrySwitchStateFromScreenName(screen, "test");
        WaitForScreen();
    }

    /// Until a switch is over, and the bottom bar has slid away from whatever lies under it.
    void WaitForScreen()
    {
        if (!AppStateManager::Transitioning())
            return;
        ASSERT_TRUE(RunUntil([] { return !AppStateManager::Transitioning(); }));
        Advance(0.6);
    }

    bool IsBusy()
    {
        const auto spins = [](const QQuickItem* item) {
            const QByteArray type = item->metaObject()->className();
            return type.startsWith("VSpinner") || type.startsWith("Face");
        };
        return GlassPaneManager::Instance()->IsBlockingTaps() || std::ranges::any_of(VisibleItems(), spins);
    }
};

TEST_P(FaultsTest, FailsCleanlyAndThenWorks)
{
    using enum FaultMode;
    for (const FaultMode mode : {Drop, Http500, Refuse, Garbage, Unauthenticated, Cut}) {
        // A cut reply leaves the change made, so it has a test of its own.
        if (mode == Cut && GetParam().changesData)
            continue;
        SCOPED_TRACE(static_cast<int>(mode));
        Attempt(mode);
        ExpectCleanFailure();
    }
    Attempt(Delay);
    EXPECT_TRUE(Sees(GetParam().success));
}

class ChangeFaultsTest : public FaultsTest {};

TEST_P(ChangeFaultsTest, ACutReplyIsNotTakenForSuccess)
{
    Attempt(FaultMode::Cut);
    ExpectCleanFailure();
}

std::vector<Operation> Changes()
{
    std::vector<Operation> changes;
    std::ranges::copy_if(Operations, std::back_inserter(changes), &Operation::changesData);
    return changes;
}

INSTANTIATE_TEST_SUITE_P(Every, FaultsTest, testing::ValuesIn(Operations), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Every, ChangeFaultsTest, testing::ValuesIn(Changes()), testing::PrintToStringParamName());

} // namespace
} // namespace Velmora::Testing
