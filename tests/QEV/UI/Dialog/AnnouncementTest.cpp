/*
 * Drives the two announcement dialogs through the dialog manager, with a user signed in first. The
 * splash dialog is initialised twice to show what carries over, and the full screen dialog shows
 * literal and formatted text side by side.
 */
#include "Common/Manager/DialogManager.h"
#include "QEV/UI/Dialog/Announcement/FullScreenDialog.h"
#include "QEV/UI/Dialog/Announcement/SplashDialog.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using namespace QEV::UI::Dialog;
using Common::Manager::DialogManager;
using AnnouncementTest = AppTest;

TEST_F(AnnouncementTest, ASecondInitKeepsTitleAndPictureButNoBlockOrButton)
{
    SignInAs("parent@example.com");
    auto* dialog = Await(DialogManager::ForceDialog<SplashDialog>());
    dialog->Init(QImage(8, 8, QImage::Format_Mono), "Big news");
    dialog->AddInfoWidget("Old block", "text");
    dialog->AddButton("Old button", {});
    Frame();

    // A null picture and a blank title mean "keep the present one", while blocks and buttons are
    // cleared regardless.
    dialog->Init({}, " ");
    Frame();
    const auto* block = dialog->AddInfoWidget("New block", "text");
    dialog->SetInfoWidgetsToSameColor(QEV::Util::VelmoraColor::VelmoraBlue);
    bool pressed = false;
    dialog->AddButton("New button", [&] { pressed = true; });
    Tap("New button");

    EXPECT_TRUE(pressed);
    EXPECT_TRUE(Shows("Big news") && !dialog->image().isNull());
    // The shared beginning of "Old block" and "Old button" covers both in one check.
    EXPECT_FALSE(Shows("Old b"));
    EXPECT_EQ(block->property("bodyColor"), QEV::Util::ColorUtil::VelmoraBlue);
}

TEST_F(AnnouncementTest, ATextBoxReadsMarkupOnlyWhenAsked)
{
    SignInAs("parent@example.com");
    auto* dialog = Await(DialogManager::ForceDialog<FullScreenDialog>());
    dialog->Init("Page");
    dialog->AddTextBox("a **raw** word", false);
    dialog->AddTextBox("a **bold** word", true);
    // Without markup the asterisks stay visible as typed.
    EXPECT_TRUE(Sees("a **raw** word"));
    EXPECT_TRUE(Sees("a bold word"));

    Tap("Close");
    EXPECT_TRUE(SeesNo("a bold word"));
}

} // namespace
} // namespace Velmora::Testing
