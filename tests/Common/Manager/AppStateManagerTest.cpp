/*
 * Checks the state machine that swaps screens: back stack, overlapping requests, kept screens,
 * failures and the back key. SlowScreen writes "+" and its state's name on activation and "-" on
 * cleanup, so a joined trace shows the exact order of entries and exits. Go and GoBack ask for a
 * change and then call Settle, which waits for the machine to rest and checks the screen and
 * glass. Tests that need to look into the middle of a change call SwitchToState directly.
 */
#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/GlassPaneManager.h"
#include "Common/Manager/MemoryManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "Platform/Async/Waits.h"
#include "Support/ShellTest.h"

namespace Velmora::Testing {

using Common::App::AbstractAppState;
using Common::Manager::AppStateManager;
using Common::Manager::GlassPaneManager;

class SlowScreen : public Common::UI::Screen::AbstractScreen {
    Q_OBJECT

public:
    static inline QStringList trace;

    bool HasAsyncActivation() const override { return true; }
    Task<> ActivateAsync(AbstractAppState* state) override
    {
        // The name is kept from here so that Cleanup writes the state that activated the screen,
        // whatever state it is handed.
        m_name = state->GetStateName();
        trace << "+" + m_name;
        if (state->Argument<bool>("throw"))
            throw std::runtime_error("activation failed");
        co_await WaitSeconds(0.5);
    }
    void Cleanup(AbstractAppState*) override { trace << "-" + m_name; }

private:
    QString m_name;
};

namespace {

using testing::ElementsAre;

// Some letters are special: '?' names a template that does not exist, and 'L' stays off the back
// stack.
template <char Name>
struct State : AbstractAppState {
    QString ScreenPrefabName() const override { return Name == '?' ? "Missing" : "Slow"; }
    QString GetStateName() const override { return QChar(Name); }
    void OnBackPressed() override { AppStateManager::SwitchToPreviousState(); }
    bool JoinsBackStack() const override { return Name != 'L'; }
};

class AppStateManagerTest : public ShellTest {
protected:
    void SetUp() override
    {
        [[maybe_unused]] static const int registered = qmlRegisterType<SlowScreen>("Slow", 1, 0, "SlowScreen");
        ShellTest::SetUp();
        DefineTemplate("Slow", "import Slow; SlowScreen { id: root; showHide: ScreenFade { canvasGroup: root } }");
        SlowScreen::trace.clear();
    }

    /// Runs until the machine rests, which must leave one visible screen and the glass down.
    QString Settle()
    {
        // The first frame lets a new request be taken up; without it the machine might still look
        // at rest. The 0.3 s further down give the screen fade time to end.
        Frame();
        EXPECT_TRUE(RunUntil([] { return !AppStateManager::Transitioning(); }));
        Advance(0.3);
        EXPECT_FALSE(GlassPaneManager::Instance()->IsBlockingTaps());
        EXPECT_THAT(FindAllOf<SlowScreen>(), ElementsAre(AppStateManager::GetCurrentScreen()));
        return AppStateManager::GetCurrentState()->GetStateName();
    }

    template <char Name>
    QString Go(AppStateManager::Option option = {}, Common::App::StateArguments arguments = {})
    {
        AppStateManager::SwitchToState<State<Name>>(std::move(option), std::move(arguments));
        return Settle();
    }

    QString GoBack()
    {
        Back();
        return Settle();
    }
};

TEST_F(AppStateManagerTest, BackWalksDownTheStackAndSkipsWhatStaysOffIt)
{
    Go<'L'>();
    Go<'A'>();
    Go<'B'>();
    Go<'B'>();
    Go<'R'>();
    // The option concerns the state being left: R is not put on the stack, so Back from C leads to
    // B. The second Go<'B'> adds no entry, and Back at the bottom stays on A.
    EXPECT_EQ(Go<'C'>({.keepOffBackStack = true}), "C");
    EXPECT_EQ(GoBack(), "B");
    EXPECT_EQ(GoBack(), "A");
    EXPECT_EQ(GoBack(), "A");
    EXPECT_EQ(SlowScreen::trace.join(""), "+L-L+A-A+B-B+R-R+C-C+B-B+A");
}

TEST_F(AppStateManagerTest, LaterRequestWinsAndOneDuringAnEntryIsKept)
{
    Go<'A'>();
    AppStateManager::SwitchToState<State<'B'>>();
    // B is overtaken before its entry starts and leaves no trace. D is asked for during C's 0.5 s
    // activation, so C is entered and cleaned up before D comes in.
    AppStateManager::SwitchToState<State<'C'>>();
    ASSERT_TRUE(RunUntil([] { return SlowScreen::trace.contains("+C"); }));
    EXPECT_TRUE(GlassPaneManager::Instance()->IsBlockingTaps());
    EXPECT_EQ(Go<'D'>(), "D");
    EXPECT_EQ(SlowScreen::trace.join(""), "+A-A+C-C+D");
}

TEST_F(AppStateManagerTest, KeptScreenIsNotActivatedAgainAndGoesWithTheCache)
{
    // The fourth field keeps the screen being left. A and B therefore stay uncleaned until the
    // plain switch to C, which cleans both and gives "-A-B". A comes back without a second "+A",
    // but with a state that lacks "n".
    const AppStateManager::Option keep{false, false, false, true};
    Go<'A'>({}, {{"n", 1}});
    Go<'B'>(keep);
    Go<'A'>(keep);
    EXPECT_EQ(AppStateManager::GetCurrentState()->Argument<int>("n"), std::nullopt);
    Go<'C'>();
    EXPECT_EQ(SlowScreen::trace.join(""), "+A+B-A-B+C");
}

TEST_F(AppStateManagerTest, MemoryIsClearedOnceTheLeftScreenIsDeleted)
{
    Show<Common::Manager::MemoryManager>("MemoryManager {}");
    Go<'A'>();
    // Made as the left screen goes, this object can only be freed by a collection that comes after it.
    bool made = false;
    QPointer<QObject> garbage;
    QObject::connect(AppStateManager::GetCurrentScreen(), &QObject::destroyed, [&made, &garbage] {
        made = true;
        garbage = new QObject;
        // An object without a parent passes to the JavaScript engine here, so a collection deletes
        // it and the QPointer turns null.
        qmlEngine(AppStateManager::Instance())->newQObject(garbage);
    });
    Go<'B'>();
    EXPECT_TRUE(made);
    EXPECT_TRUE(garbage.isNull());
}

TEST_F(AppStateManagerTest, FailedEntryIsLoggedAndLeavesTheMachineUsable)
{
    int done = 0;
    AppStateManager::SwitchToState<State<'A'>>({.onDone = [&] { ++done; }}, {{"throw", true}});
    Frame(2);
    // Neither failure leaves a screen for Settle to find, so the test counts frames instead.
    // onDone must run for both.
    AppStateManager::SwitchToState<State<'?'>>({.onDone = [&] { ++done; }});
    Frame(2);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(Logged("activation failed") && Logged("There is no template Missing"));
    EXPECT_FALSE(GlassPaneManager::Instance()->IsBlockingTaps());
    EXPECT_EQ(Go<'B'>(), "B");
}

TEST_F(AppStateManagerTest, BackKeyGoesToTheDialogFirst)
{
    Go<'A'>();
    Go<'B'>();
    Common::UI::Dialog::ErrorDialog::Queue("Oops");
    Advance(1);
    // The first Back closes the dialog and leaves B in place; the second reaches the state and
    // leads to A.
    EXPECT_EQ(GoBack(), "B");
    EXPECT_FALSE(Shows("Oops"));
    EXPECT_EQ(GoBack(), "A");
}

} // namespace
} // namespace Velmora::Testing

#include "AppStateManagerTest.moc"
