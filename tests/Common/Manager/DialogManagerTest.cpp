/*
 * Tests the queue of dialogs together with what surrounds it: show and hide animations, alerts,
 * keyboard focus and what screen readers can reach. Most tests use one dialog type under different
 * ids, request several in a row, and then close them with the back key to learn the order in which
 * they came. Since requests, closings and animations overlap, the clock is moved on between steps,
 * and many cases depend on a call that falls in the middle of a closing.
 */
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Dialog/NetworkCommDialog.h"
#include "Common/UI/Dialog/OkCancelDialog.h"
#include "Platform/Scene/Accessibility.h"
#include "Support/ShellTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::UI::Dialog;
using Common::Manager::DialogManager;
using Common::Manager::FocusKeeper;
using testing::ElementsAre;
using testing::IsEmpty;

class DialogManagerTest : public ShellTest {
protected:
    // Dialogs are told apart by id and not by type, so one type is enough to fill a queue.
    static AbstractDialog* Queue(const QString& id) { return DialogManager::QueueDialog<NetworkCommDialog>(id); }
    static auto Force(const QString& id) { return DialogManager::ForceDialog<NetworkCommDialog>(id); }
    static DialogManager& Manager() { return *DialogManager::Instance(); }

    /// The ids of the visible dialogs, once animations have ended.
    QStringList Visible()
    {
        Advance(1);
        QStringList ids;
        for (const AbstractDialog* dialog : FindAllOf<AbstractDialog>())
            ids << dialog->Id;
        return ids;
    }

    /// Closes dialogs with the back key until none is left, and lists them in that order.
    QStringList Drain()
    {
        QStringList order;
        // Visible advances the clock by a second at each call, which gives a closed dialog time to
        // make way for the next. The limit of 10 ends the loop if a dialog will not close, and the
        // check after it then fails.
        while (!Visible().isEmpty() && order.size() < 10) {
            order << Visible().join("+");
            Back();
        }
        EXPECT_FALSE(Manager().AnyShowing());
        return order;
    }
};

TEST_F(DialogManagerTest, ForcedDialogsGoFirstButBehindAnAlert)
{
    // Becomes null once the dialog is deleted, which shows at the end that it was not merely
    // hidden.
    const QPointer first = Queue("a");
    Queue("b");
    // Dropped, as "a" is already there. Forcing "c" then puts "a" back ahead of "b"; "d" has to
    // wait for the alert but goes before "c".
    Queue("a");
    Await(Force("c"));
    ErrorDialog::Force("Oops");
    Advance(1);
    Await(Force("d"));
    EXPECT_THAT(Drain(), ElementsAre("ErrorDialog", "d", "c", "a", "b"));
    EXPECT_FALSE(first);
}

TEST_F(DialogManagerTest, RequestsDuringAClosingNeitherReviveItNorGetLost)
{
    // Closed while it is still coming in: the request that follows must neither bring it back nor
    // be lost with it.
    Queue("closing")->CloseDialog();
    Queue("queued");
    EXPECT_THAT(Drain(), ElementsAre("queued"));

    Queue("closing")->CloseDialog();
    // A few frames into the closing, so that the forced dialog arrives while the old one is on its
    // way out.
    Frame(3);
    Force("forced");
    EXPECT_THAT(Drain(), ElementsAre("forced"));

    Queue("again")->CloseDialog();
    // The same id as the one being closed. It does not count as a duplicate, because the dialog
    // that bears it is leaving.
    Queue("again");
    EXPECT_THAT(Drain(), ElementsAre("again"));

    Queue("a");
    Queue("b");
    // Empties the queue as requested up to now; the alert forced right after it must survive.
    Manager().CloseAll();
    ErrorDialog::Force("Signed out");
    EXPECT_THAT(Drain(), ElementsAre("ErrorDialog"));
}

TEST_F(DialogManagerTest, CloseAllEndsAlertsTooAndItsAwaiterGoesOn)
{
    Queue("a");
    Await(ErrorDialog::Force("Oops"));
    Await(Manager().CloseAll());
    EXPECT_THAT(Drain(), IsEmpty());
    Await(Queue("last")->CloseDialog());
}

TEST_F(DialogManagerTest, SlideInReplacesThePageButKeepsAnAlertAndItself)
{
    DefineTemplate("NetworkCommDialog", R"(NetworkCommDialog {
        isPage: true; dialogShowHide: PageSlide { drawerContent: page }
        VPage { id: page; objectName: "page" }
    })");
    const auto slideIn
        = [this](const QString& id) { return Await(DialogManager::SlideInDialog<NetworkCommDialog>(id)); };
    const QPointer first = slideIn("a");
    slideIn("b");
    slideIn("a");
    // The second request for "a" in a row finds it on screen and leaves it there. The earlier "b"
    // did replace the first "a", which is why that pointer is null below.
    slideIn("a");
    EXPECT_THAT(Visible(), ElementsAre("a"));
    EXPECT_FALSE(first);
    // The slide has run to its end: the page lies at the scene's origin.
    EXPECT_EQ(Find("page")->mapToScene({}), QPointF(0, 0));

    Await(ErrorDialog::Force("Refused"));
    // Replaces the page "a" beneath the alert. The back key then closes the alert first and leaves
    // "c" showing.
    slideIn("c");
    EXPECT_THAT(Drain(), ElementsAre("c+ErrorDialog", "c"));
}

TEST_F(DialogManagerTest, EveryBehaviourReportsItsEndsAlsoWithoutATarget)
{
    // The last four have nothing to animate. They must still report the end of showing and of
    // hiding, or the dialog would stay in between and hold up the queue.
    for (const char* behaviour :
         {"FadeInShowHide { canvasGroup: box; duration: 0.3 }", "PopupShowHide { content: box; duration: 0.3 }",
          "DrawerShowHide { drawerContent: box; direction: DrawerShowHide.Bottom }", "FadeInShowHide {}",
          "PopupShowHide {}", "DrawerShowHide {}", "AnimatorShowHide {}"}) {
        SCOPED_TRACE(behaviour);
        DefineTemplate("NetworkCommDialog",
                       QString("NetworkCommDialog { dialogShowHide: %1 Item { id: box; height: 99 } }").arg(behaviour));
        const AbstractDialog* dialog = Queue("a");
        Advance(0.6);
        EXPECT_EQ(dialog->ShowState, AbstractDialog::DialogShowState::Shown);
        EXPECT_THAT(Drain(), ElementsAre("a"));
    }
}

TEST_F(DialogManagerTest, WrongTypeOrMissingTemplateLeavesTheQueueAlone)
{
    Queue("a");
    // The id "a" belongs to a dialog of another type, so handing it out as an OkCancelDialog would
    // be wrong; the call throws and leaves the queue as it was.
    EXPECT_THROW(DialogManager::QueueDialog<OkCancelDialog>("a"), std::invalid_argument);
    EXPECT_EQ(DialogManager::QueueDialog<AbstractDialog>(), nullptr);
    EXPECT_TRUE(Logged("Unable to find dialog: AbstractDialog"));
    EXPECT_THAT(Drain(), ElementsAre("a"));
}

TEST_F(DialogManagerTest, AlertShowsEachMessageOnceWhateverIsTapped)
{
    QStringList closed;
    // The second "One" is refused while the first is waiting or showing, and its callback goes
    // with it, so "One" is reported closed once.
    for (const QString text : {"One", "Two", "One", "Three"})
        ErrorDialog::Queue(text, [&closed, text] { closed << text; });
    EXPECT_TRUE(Logged("will not queue another: \"One\""));
    // Pressed right after the queueing, the back key must not close the alert; Drain shows that it
    // does so later.
    Back();
    Advance(1);
    EXPECT_THAT(closed, IsEmpty());

    QQuickItem* ok = Find("OK");
    Tap(ok);
    // Hits the same button while its alert is closing. It must neither run the callback again nor
    // dismiss "Two" unseen.
    Tap(ok);
    ASSERT_TRUE(Sees("Two"));
    Tap("OK");
    ASSERT_TRUE(Sees("Three"));
    Tap("OK");
    // Once closed, a message may be shown again: only those still pending count as duplicates.
    ErrorDialog::Force("One", [&closed] { closed << "One again"; });
    EXPECT_THAT(Drain(), ElementsAre("ErrorDialog"));
    EXPECT_THAT(closed, ElementsAre("One", "Two", "Three", "One again"));
}

TEST_F(DialogManagerTest, KeyboardGoesIntoTheDialogStaysThereAndComesBackToItsOpener)
{
    for (const Qt::Key press : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(press);
        QQuickItem* behind = Show(R"(VButton { text: "Behind"; z: -1; onClicked: text = "Reached" })");
        behind->forceActiveFocus(Qt::TabFocusReason);
        int confirmed = 0;
        DialogManager::QueueDialog<OkCancelDialog>()->Init("Sure?", "", [&] { ++confirmed; }, {}, true, "Yes", "No");
        Advance(1);
        const QQuickWindow* window = behind->window();
        EXPECT_TRUE(FindOf<OkCancelDialog>()->isAncestorOf(window->activeFocusItem()));

        QSet<QString> reached;
        // Five steps each way over two buttons go round more than once, so a focus that slipped
        // out of the dialog would be noticed.
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            for (int i = 0; i < 5; ++i) {
                Key(Qt::Key_Tab, modifiers);
                ASSERT_NE(window->activeFocusItem(), behind);
                reached << window->activeFocusItem()->property("text").toString();
            }
        }
        EXPECT_EQ(reached, QSet<QString>({"Yes", "No"}));

        while (window->activeFocusItem() != Find("Yes"))
            Key(Qt::Key_Tab);
        Key(press);
        // The second press comes while the dialog is closing. It must not confirm twice, nor reach
        // the button behind, whose text would turn into "Reached".
        Key(press);
        EXPECT_THAT(Visible(), IsEmpty());
        EXPECT_EQ(confirmed, 1);
        EXPECT_TRUE(behind->hasActiveFocus());
        EXPECT_EQ(behind->property("text"), "Behind");
        Destroy(behind);
        Advance(1);
    }
}

TEST_F(DialogManagerTest, AControlThatGoesOutOfUseHandsTheFocusOnOrTakesItBack)
{
    QQuickItem* row = Show(R"(Row {
        VButton { text: "First" }
        VButton { text: "Saving" }
        VButton { text: "Next" }
    })");
    const QQuickWindow* window = row->window();
    QQuickItem* saving = row->childItems()[1];
    // A switch is greyed while its change is saved: Qt takes the focus away, and it comes back.
    row->childItems()[0]->forceActiveFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    ASSERT_TRUE(saving->hasActiveFocus());
    saving->setEnabled(false);
    Advance(1);
    saving->setEnabled(true);
    Advance(1);
    EXPECT_TRUE(saving->hasActiveFocus());
    EXPECT_TRUE(saving->property("visualFocus").toBool());
    // A button that its card hides: Qt leaves the focus on it, where it would act unseen.
    saving->setVisible(false);
    Advance(1);
    QQuickItem* next = row->childItems()[2];
    EXPECT_EQ(window->activeFocusItem(), next);
    // Made anew, as a list that is filled again makes its rows: the new one takes the focus.
    Destroy(next);
    // Shown outside the row, it has only its text in common with the destroyed button.
    QQuickItem* again = Show(R"(VButton { text: "Next" })");
    Advance(1);
    EXPECT_TRUE(again->hasActiveFocus());
    Key(Qt::Key_Tab);
    EXPECT_EQ(window->activeFocusItem(), row->childItems()[0]);
}

TEST_F(DialogManagerTest, AControlTakesTheFocusOnlyOnceItsDialogHasComeAndItIsEnabled)
{
    const QQuickWindow* window = Window();
    // The alert keeps its button greyed for a moment, so that a tap meant for what was there before misses it.
    ErrorDialog::Queue("Oops");
    int frames = 0;
    // Stops at the first frame in which the button has the focus, so the checks below see the
    // state at that moment. The limit of 200 keeps a focus that never comes from hanging the test.
    for (; frames < 200 && FocusKeeper::NameOf(window->activeFocusItem()) != "OK"; ++frames)
        Frame();
    const auto* dialog = FindOf<ErrorDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(FocusKeeper::NameOf(window->activeFocusItem()), "OK");
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(window->activeFocusItem()->isEnabled());
    EXPECT_EQ(dialog->ShowState, AbstractDialog::DialogShowState::Shown);
}

TEST_F(DialogManagerTest, ScreenReadersDoNotReachWhatADialogCovers)
{
    const auto ignored = [](const QQuickItem* item) { return AccessibleOf(item)->property("ignored").toBool(); };
    QQuickItem* behind = Show(R"(Item {
        z: -1
        VButton { text: "Behind" }
        VLabel { text: "Hidden from the start"; Accessible.ignored: true }
    })");
    const QList<QQuickItem*> covered = behind->childItems();
    ErrorDialog::Queue("Oops");
    Advance(1);
    EXPECT_TRUE(ignored(covered[0]));
    EXPECT_FALSE(ignored(Find("OK")));

    Tap("OK");
    EXPECT_THAT(Visible(), IsEmpty());
    EXPECT_FALSE(ignored(covered[0]));
    // This label was hidden from screen readers before the dialog came, so closing the dialog must
    // not uncover it.
    EXPECT_TRUE(ignored(covered[1]));
}

} // namespace
} // namespace Velmora::Testing
