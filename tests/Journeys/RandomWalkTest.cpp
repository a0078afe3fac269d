// VELMORA_WALK_SEED and VELMORA_WALK_STEPS choose another walk, or a longer one.

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/GlassPaneManager.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Dialog/Trophy/TrophyDetailDialog.h"
#include "QEV/Util/StateUtils.h"
#include "Support/AppTest.h"

#include <random>

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using namespace QEV::AppState;
using QEV::Manager::DataManager;
using QEV::Manager::NetworkManager;

// The fallback applies only when the variable is not set. A value that is not a number reads as 0,
// which for the step count means no steps at all.
int Setting(const char* variable, int fallback)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

// Takes weighted random steps through the app and checks after each that popups match the current
// kid. All choices come from one seeded generator, so adding or removing a draw changes the rest
// of the walk for a given seed.
class RandomWalkTest : public AppTest {
protected:
    // Gives 0 to bound - 1. The bound must be above zero, so callers check that a list is not
    // empty before they pick from it.
    int Below(qsizetype bound) { return static_cast<int>(m_random() % bound); }
    QPointF AnyPlace() { return QPoint(Below(Window()->width()), Below(Window()->height())); }

    void TakeStep()
    {
        // The weights add up to 1000, the bound of the draw below. Raise one and another has to
        // drop, or some steps become unreachable or the search runs off the end.
        const std::pair<int, std::function<void()>> steps[] = {
            {560, [this] { TapAnyControl(); }},
            {80, [this] { TapAt(AnyPlace(), Pointer::Touch); }},
            {100, [this] { Drag(AnyPlace(), AnyPlace(), Below(2) ? Pointer::Touch : Pointer::Mouse, true); }},
            {100, [this] { Back(); }},
            {30, [this] { Type(QString::number(Below(12))); }},
            {40, [this] { OpenAnyScreen(); }},
            {35, [this] { SwitchKid(); }},
            {15, [this] { PauseAndResume(); }},
            {25, [this] { DelayReplies(); }},
            {12, [this] { CheckAtRest(); }},
            {3, [] { NetworkManager::Instance()->SignOut(); }},
        };
        int choice = Below(1000);
        // Each weight is subtracted in turn until the draw falls below zero. A draw of 600 leaves
        // 40 after the first weight and -40 after the second, so the touch at a random place is
        // chosen.
        std::ranges::find_if(steps, [&](const auto& step) { return (choice -= step.first) < 0; })->second();
        // Runs 0 to 13 frames, so the next step may land in the middle of an animation.
        Frame(Below(14));
        CheckPopupsAreAboutTheKidShown();
        // Signing in waits for a one in eight chance, which leaves some steps to be taken while
        // signed out.
        if (!NetworkManager::Instance()->CurrentUser() && Below(8) == 0)
            SignInAgain();
    }

    /// Once replies and animations have ended, nothing is stuck and the screen names no sibling.
    void CheckAtRest()
    {
        ASSERT_TRUE(RunUntil([] { return !AppStateManager::Transitioning(); }, 60));
        Advance(4);
        // Something may have started a new transition during the four seconds, and then the app is
        // not at rest to be checked.
        if (AppStateManager::Transitioning())
            return;
        ASSERT_FALSE(GlassPaneManager::Instance()->IsBlockingTaps());
        const auto* screen = AppStateManager::GetCurrentScreen();
        ASSERT_TRUE(screen->isVisible() && screen->opacity() > 0);
        const DialogManager* dialogs = DialogManager::Instance();
        // A popup may be queued but not up yet. It gets two seconds to appear or leave the queue,
        // and one that does neither is stuck.
        ASSERT_TRUE(!dialogs->AnyShowing()
                    || RunUntil([=] { return dialogs->CurrentDialog() || !dialogs->AnyShowing(); }, 2));

        if (dialogs->AnyShowing() || AppStateManager::IsCurrentState<AccessManagementScreenState>())
            return;
        for (const auto& kid : Kids()) {
            // With no kid selected the comparison is with an empty id, so no kid's name may show.
            // The word boundaries keep a short name from matching inside a longer word.
            if (kid->Id != (DataManager::SelectedKid() ? DataManager::SelectedKid()->Id : QString()))
                ASSERT_THAT(VisibleTexts().filter(QRegularExpression("\\b" + kid->FirstName + "\\b")),
                            testing::IsEmpty());
        }
    }

    /// A popup about a kid, shown or waiting in the queue, is about the current one, and a trophy shown is theirs.
    void CheckPopupsAreAboutTheKidShown()
    {
        const auto kid = DataManager::SelectedKid();
        const DialogManager* dialogs = DialogManager::Instance();
        for (const auto* dialog : Window()->contentItem()->findChildren<QEV::UI::Dialog::QevAbstractDialog*>()) {
            // A popup without a kid id is about no kid in particular, and one no longer queued is
            // on its way out. With no kid selected, a queued popup about a kid fails.
            if (dialog->KidId() && dialogs->IsQueued(dialog))
                ASSERT_EQ(*dialog->KidId(), kid ? kid->Id : QString()) << dialog->metaObject()->className();
        }

        // The cast gives null both for no popup and for one of another type.
        const auto* popup = qobject_cast<const QEV::UI::Dialog::TrophyDetailDialog*>(dialogs->CurrentDialog());
        if (!popup || !dialogs->IsQueued(popup))
            return;
        using Trophies = std::vector<QEV::Model::Trophy>;
        QStringList names;
        for (const auto& trophy : kid ? kid->GetUnlockedTrophies().value_or(Trophies()) : Trophies()) {
            // A trophy without a definition or appearance has no display name to compare.
            if (const auto definition = trophy.FullDefinition(); definition && definition->Appearance)
                names << definition->Appearance->DisplayName;
        }
        for (const auto* widget : popup->findChildren<QEV::UI::Widget::TrophyWidget*>()) {
            if (!widget->trophyName().isEmpty())
                ASSERT_TRUE(names.contains(widget->trophyName())) << widget->trophyName().toStdString();
        }
    }

private:
    static DataManager::KidList Kids() { return DataManager::Instance()->AccountKidsOrEmpty(); }

    void TapAnyControl()
    {
        const auto* dialog = DialogManager::Instance()->CurrentDialog();
        QList<QQuickItem*> controls = Controls();
        // Four times in five the tap stays inside the open popup. Otherwise it may also go to a
        // control behind it.
        if (dialog && Below(5) > 0)
            controls.removeIf([&](const QQuickItem* control) { return !dialog->isAncestorOf(control); });
        if (controls.isEmpty())
            return;
        // Scrolling and the frame after it can destroy the control, so it is held weakly and
        // checked again before the tap.
        const QPointer control = controls[Below(controls.size())];
        ScrollTo(control);
        Frame();
        if (IsAlive(control))
            Tap(control);
    }

    void OpenAnyScreen()
    {
        if (!Kids().empty())
            QEV::Util::StateUtils::TrySwitchStateFromScreenName(QEV::Model::ScreenName(Below(20)), "notification");
    }

    void SwitchKid()
    {
        // The pick may be the kid already selected, which has to be harmless too.
        if (const auto kids = Kids(); !kids.empty())
            DataManager::Instance()->SetCurrentKid(kids[Below(std::ssize(kids))]);
    }

    void PauseAndResume()
    {
        Stage().SetPaused(true);
        // Up to 3,999 seconds pass while paused, a little over an hour.
        Skip(Below(4000));
        Stage().SetPaused(false);
    }

    void DelayReplies()
    {
        // Holds back the next one to three replies, by 0.2 to 0.9 seconds, so that they can arrive
        // after the walk has moved on.
        Backend().AddFault({"*", LocalBackend::FaultMode::Delay, 1 + Below(3), 0.2 + Below(8) / 10.0});
    }

    void SignInAgain()
    {
        // Parent fills three of the six places, so half of the sign-ins use it.
        const QString address
            = QStringList{"parent", "parent", "parent", "viewer", "developer", "nokids"}[Below(6)] + "@example.com";
        Await(NetworkManager::Instance()->RequestOtpEmail(address));
        // The code is read only after the request for it has finished, so it belongs to this
        // address.
        Await(NetworkManager::Instance()->AttemptOtpLogin(address, Backend().LastSignInCode()));
    }

    std::mt19937 m_random{static_cast<unsigned>(Setting("VELMORA_WALK_SEED", 1))};
};

TEST_F(RandomWalkTest, LeavesNothingStuckAndMixesUpNoKids)
{
    // Every kid's streak is new on this device, so that the walk meets the popups that celebrate it.
    KeepSignIn("parent@example.com");
    MarkReleaseNotesSeen();
    Launch();
    WaitForHome();
    const int steps = Setting("VELMORA_WALK_STEPS", 400);
    // An ASSERT in a helper leaves only that helper, so the loop itself looks for a failure and
    // stops the walk there.
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
        // Adds the step number to a failure, which with the seed tells where to look.
        SCOPED_TRACE(step);
        TakeStep();
        // Keeps the recorded requests from piling up over a long walk.
        Backend().ClearRequests();
    }
    // The random rest checks are rare, at 12 in 1000, so the walk ends with one in any case.
    CheckAtRest();
}

} // namespace
} // namespace Velmora::Testing
