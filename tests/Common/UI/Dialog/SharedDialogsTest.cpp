/*
 * Drives the dialogs as a user would: each test queues one through DialogManager, taps its buttons
 * by their labels, and then checks what is on screen or what `host` recorded, such as an opened
 * link or a request to quit. The release notes tests also hand over a callback and check whether
 * it ran.
 */
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/ExitAppDialog.h"
#include "Common/UI/Dialog/GetHelpDialog.h"
#include "Common/UI/Dialog/ReleaseNotesDialog.h"
#include "Common/UI/Widget/Basic/ReleaseNotesRows.h"
#include "Support/ShellTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::UI::Dialog;
using Common::Manager::DialogManager;
using Common::UI::Widget::CategoryHeader;
using Common::UI::Widget::ReleaseNotesEntry;
using SharedDialogsTest = ShellTest;

TEST_F(SharedDialogsTest, HelpFallsBackToAnEmailAndToClosing)
{
    DialogManager::QueueDialog<GetHelpDialog>()->Init({.title = "Stuck?", .supportEmailSubject = "No code"});
    Tap("Contact Support");
    ASSERT_EQ(host.openedLinks.size(), 1);
    EXPECT_THAT(host.openedLinks.first().toStdString(), testing::HasSubstr("No%20code"));
    Tap("Try Again");
    EXPECT_TRUE(SeesNo("Stuck?"));
}

TEST_F(SharedDialogsTest, ExitDialogQuits)
{
    DialogManager::QueueDialog<ExitAppDialog>();
    Tap("Close App");
    EXPECT_TRUE(host.quitRequested);
}

TEST_F(SharedDialogsTest, ReleaseNotesPageThroughNewAndSeen)
{
    QString notes = "Entries:\n";
    for (int minor = 24; minor >= 1; --minor)
        notes += QString("  1.%1: Note %1\n").arg(minor);
    int markedSeen = 0;
    // 1.23 is the running version and 1.20 the last one seen. Of the 24 notes, 1.24 is left out as
    // too new, 1.23 to 1.21 are new and the other 20 are seen, so 23 rows come in pages of 10, 10
    // and 3.
    DialogManager::QueueDialog<ReleaseNotesDialog>()->Init(Version(1, 23), Version(1, 20), notes,
                                                           [&] { ++markedSeen; });

    for (const int rows : {10, 20}) {
        Advance(0.5);
        EXPECT_EQ(FindAllOf<ReleaseNotesEntry>().size(), rows);
        Tap("Load More");
    }
    const auto entries = FindAllOf<ReleaseNotesEntry>();
    const auto headers = FindAllOf<CategoryHeader>();
    ASSERT_EQ(entries.size(), 23);
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(entries.first()->messageText(), "Note 23");
    EXPECT_EQ(headers.last()->headerText(), "Seen");
    // Entry 2 is note 1.21 and entry 3 is note 1.20, so the header has to stand exactly between
    // them.
    EXPECT_TRUE(entries[2]->y() < headers.last()->y() && headers.last()->y() < entries[3]->y());
    EXPECT_FALSE(Shows("Load More"));
    EXPECT_EQ(markedSeen, 1);
}

TEST_F(SharedDialogsTest, UnreadableReleaseNotesStopTheSpinnerAndMarkNothingSeen)
{
    auto* dialog = DialogManager::QueueDialog<ReleaseNotesDialog>();
    const std::optional<QString> documents[] = {std::nullopt, "Notes: {}", "Entries: {one: x}", "Entries: [", ""};
    for (const auto& document : documents) {
        // Loading is switched on again for each document, so that each failure has to end it by
        // itself.
        dialog->SetLoading(true);
        dialog->Init(Version(2, 0), Version(1, 0), document, [] { FAIL(); });
        EXPECT_TRUE(Sees("The notes could not be loaded", 1));
    }
}

} // namespace
} // namespace Velmora::Testing
