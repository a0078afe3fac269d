/*
 * Each test builds a widget from a short QML snippet, drives it with taps, keys and advancing
 * time, and checks what is on screen or what its callbacks recorded. Show returns the created
 * item, or the requested widget type, and Advance and Frame then let animations run. RunUntil
 * waits for a condition, while Await waits for a task's result. The spans given to Advance lie on
 * either side of a widget's own durations, so a changed animation length can break an expectation
 * here.
 */
#include "Common/UI/Widget/Overlay/TapBlocker.h"
#include "Common/UI/Widget/Overlay/ToastWidget.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Device/Display.h"
#include "Platform/Media/Textures.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Standard/AddPhotoWidget.h"
#include "QEV/UI/Widget/Standard/AvatarImage.h"
#include "QEV/UI/Widget/Standard/LinkedInputFields.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"
#include "QEV/UI/Widget/Standard/Toggles.h"
#include "Support/AppTest.h"
#include "Support/ScriptedServer.h"

namespace Velmora::Testing {

using namespace QEV::UI::Widget;
using WidgetsTest = AppTest;

TEST_F(WidgetsTest, ForcingTheLoaderOffStopsItsFadeIn)
{
    auto* loader = Show<LoaderWidget>("LoaderWidgetView {}");
    loader->SetLoading(true);
    Frame(2);
    // Only two frames have passed, so the fade-in is still under way. If it kept running, the text
    // would be visible a second later.
    loader->ForceLoading(false);
    Advance(1);
    EXPECT_FALSE(Shows("Loading"));

    loader->SetLoading(true);
    // Waits for a state in the middle of the image cycle, so that the loader is switched off while
    // it is really animating.
    EXPECT_TRUE(RunUntil([&] { return loader->frontImage() == 2 && loader->backImage() == 3; }));
    loader->SetLoading(false);
    Advance(0.5);
    // Half a second lets the loader come to rest. Mask and image are then compared with their
    // values 0.7 seconds later, and any difference means that an animation is still running.
    const auto stoppedAt = std::pair(loader->frontMask(), loader->frontImage());
    Advance(0.7);
    EXPECT_EQ(std::pair(loader->frontMask(), loader->frontImage()), stoppedAt);
}

TEST_F(WidgetsTest, ContentFadesInOneAfterTheOther)
{
    QQuickItem* column = Show(R"(Column {
        id: column
        ContentFadeIn { contentContainer: column }
        Item { ContentFadeInItem {} } Item { visible: false; ContentFadeInItem {} } Item { ContentFadeInItem {} }
    })");
    // The indexes follow the three Items in the snippet, so rows[1] is the invisible one.
    const QList<QQuickItem*> rows = column->childItems();
    // Early on, the first row has begun to show while the last still waits at zero. At 1.15
    // seconds in total the last row is fully opaque, and the invisible row has been left at zero.
    Advance(0.25);
    EXPECT_GT(rows[0]->opacity(), 0);
    EXPECT_EQ(rows[2]->opacity(), 0);
    Advance(0.9);
    EXPECT_EQ(rows[1]->opacity(), 0);
    EXPECT_EQ(rows[2]->opacity(), 1);
}

TEST_F(WidgetsTest, AnimationsEndWithTheirOwner)
{
    QQuickItem* owner = Show(R"(Item {
        id: owner; anchors.fill: parent
        LoaderWidgetView { playOnEnable: true } LoadSpinnerView { playOnActive: true } ToastWidgetView {}
        ContentFadeIn { contentContainer: owner } Item { ContentFadeInItem {} }
        Item { Wiggle { distance: Qt.point(10, 0) } }
    })");
    FindOf<Common::UI::Widget::ToastWidget>()->Init({"Saved"});
    // The fade is given a length of 2 and its owner is destroyed after 0.6, so the swap callback
    // must never be reached.
    const Task<> replace = QEV::Util::TweenUtils::FadeReplaceAsync(owner, 2, {}, [] {
        ADD_FAILURE() << "The swap ran for a panel that is gone";
        return Task<>();
    });
    Advance(0.6);
    Destroy(owner);
    // Runs well past the length of the fade, so a callback that outlived the owner would have time
    // to fire and fail the test.
    Advance(6);
    // The task has to complete even though its swap was dropped, since code awaiting it would
    // otherwise hang. The idle check then shows that no animation is still registered with the
    // frame loop.
    EXPECT_TRUE(replace.HasSucceeded());
    EXPECT_TRUE(FrameLoop::IsIdle());
}

TEST_F(WidgetsTest, ToastClosesItselfAfterItsTime)
{
    // QPointer becomes null when its object is destroyed, so the last check proves that the toast
    // was deleted and not merely hidden. It must last beyond 3 seconds and be gone by 3.7.
    const QPointer toast = Show<Common::UI::Widget::ToastWidget>("ToastWidgetView {}");
    toast->Init({"Saved", Common::UI::Widget::ToastLength::Normal});
    Advance(3);
    EXPECT_TRUE(Shows("Saved"));
    Advance(0.7);
    EXPECT_FALSE(toast);
}

TEST_F(WidgetsTest, TapBlockerSwallowsTapsForItsDuration)
{
    // The blocker is declared after the button, which stacks it on top, where it receives the taps
    // first.
    QQuickItem* root = Show(R"(Item {
        anchors.fill: parent; property int taps
        VButton { text: "Go"; onClicked: parent.taps++ } TapBlockerView {}
    })");
    int unblocked = 0;
    root->findChild<Common::UI::Widget::TapBlocker*>()->StartTimedBlock([&] { ++unblocked; });
    Tap(Find("Go"));
    Advance(1.1);
    Tap(Find("Go"));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    // The first tap falls within the block and is lost. The second tap counts as one and Return on
    // the focused button as another, which makes 2.
    EXPECT_EQ(root->property("taps"), 2);
    EXPECT_EQ(unblocked, 1);
}

TEST_F(WidgetsTest, LinkedFieldsActAsOneEntry)
{
    auto* fields = Show<LinkedInputFields>("LinkedInputFieldsView {}");
    QStringList codes;
    fields->SetOnFilledCallback([&](const QString& code) { codes << code; });
    Tap(fields);
    // The letter is ignored, leaving 129. Backspace removes the 9, and 3456 completes 123456,
    // which is reported once.
    Type("12x9");
    Key(Qt::Key_Backspace);
    Type("3456");
    EXPECT_EQ(codes, QStringList{"123456"});
    Await(fields->Clear());
    // One digit is not a full code, so the content reads as empty until every field is filled.
    Type("7");
    EXPECT_EQ(fields->GetInputContent(), "");
}

TEST_F(WidgetsTest, ChecklistKeepsOneRowOfAGroupOn)
{
    auto* column = Show("Column { ToggleGroup {} ChecklistItemWidgetView {} ChecklistItemWidgetView {} }");
    const auto rows = FindAllOf<ChecklistItemWidget>();
    QStringList heard;
    for (int i = 0; i < 2; ++i) {
        rows[i]->Init(
            Format("Row {0}", i), i, [&heard, i](bool on) { heard << Format("{0} {1}", i, on); },
            column->findChild<Common::UI::Widget::ToggleGroup*>());
    }
    // Setting the row from code reports nothing, so "0 True" is absent from the expected list.
    // Tapping row 1 first switches row 0 off and then row 1 on. The second tap changes nothing,
    // because the group keeps its active row on.
    rows[0]->SetIsOn(true);
    Tap("Row 1");
    Tap("Row 1");
    EXPECT_EQ(heard, QStringList({"0 False", "1 True"}));
    EXPECT_FALSE(Find("Row 0")->property("checked").toBool());
    EXPECT_TRUE(Find("Row 1")->property("checked").toBool());
}

TEST_F(WidgetsTest, SmallWidgetsTellTheirTemplates)
{
    const QQuickItem* column = Show(R"(VColumn {
        width: 300; property string heard
        FillHandleToggleView { text: "Switch"; onValueChanged: value => parent.heard += value + " " }
        DismissableMessageView { text: "Hint"; onDismissedEvent: parent.heard += "dismissed" }
        LayeredImageView { reRunAnimationString: "Pop"; playAnimOnAwake: true; onAnimationFinished: parent.heard += "popped " }
    })");
    Advance(1);
    FindOf<LayeredImage>()->PlayAnimation();
    // Changes the look to on without raising onValueChanged, so the following tap switches to off
    // and "false" is the only value heard.
    FindOf<FillHandleToggle>()->SetToggleAppearance(true);
    Tap("Switch");
    Tap("Hint");
    Advance(1.5);
    EXPECT_EQ(column->property("heard").toString(), "popped false dismissed");
}

TEST_F(WidgetsTest, OnlyTheNewestAvatarLoadShows)
{
    Launch();
    ScriptedServer server;
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(Qt::red);
    server.reply.body = Textures::EncodePngNow(photo);
    const auto withPhoto = std::make_shared<QEV::Model::Kid>();
    withPhoto->AvatarUrl = server.Url("/mia.png").toString();

    auto* avatar = Show<AvatarImage>("AvatarImageView {}");
    // Not awaited, so the next call overtakes this load. Both give false: this one because it was
    // superseded, the newer one because its kid has no photo. The null image shows that the late
    // photo was not applied.
    const Task<bool> older = avatar->SetImageFromKid(withPhoto);
    EXPECT_FALSE(Await(avatar->SetImageFromKid(std::make_shared<QEV::Model::Kid>())));
    EXPECT_FALSE(Await(older));
    EXPECT_TRUE(avatar->image().isNull());
    EXPECT_TRUE(Await(avatar->SetImageFromKid(withPhoto)));

    const Task<bool> interrupted = avatar->SetImageFromKid(withPhoto);
    // Destroying the avatar during a load must still complete the task, with false, so that nobody
    // awaits it forever.
    Destroy(avatar);
    EXPECT_FALSE(Await(interrupted));
}

TEST_F(WidgetsTest, PickedPhotosArriveInOrderAndBounded)
{
    QImage photo(2400, 600, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save(HomePath() + "/wide.jpg"));
    host.filesToPick = {HomePath() + "/wide.jpg", HomePath() + "/missing.jpg"};
    auto* widget = Show<AddPhotoWidget>("AddPhotoWidgetView { width: 300 }");
    widget->Init({}, nullptr);
    Tap("Add photos");
    ASSERT_TRUE(RunUntil([&] { return widget->SelectedTextures().size() == 2; }));
    // The longer side is limited to 1920, a factor of 0.8, so the height becomes 600 × 0.8 = 480.
    EXPECT_EQ(widget->thumbnail().size(), QSize(1920, 480));
    // A file that cannot be read keeps its place as a null image, so positions still match the
    // order of picking.
    EXPECT_TRUE(widget->SelectedTextures()[1].isNull());
}

TEST_F(WidgetsTest, LayoutHelpersFollowTheirSpace)
{
    QQuickItem* panel = Show(R"(IgnoreSafeAreaView {
        Grid {
            objectName: "grid"; width: 1000; columns: 3; padding: 20; spacing: 30
            AdjustGridLayoutCellSize { ratioMode: GridCellSize.Fixed; cellRatio: 1.5 }
            Item {}
        }
    })");
    // The insets change after the panel is built, so it has to react to the change and not just
    // read them once.
    Device::Display::Instance().SetSafeAreaInsets({0, 88.6, 0, 0});
    Frame(2);
    EXPECT_DOUBLE_EQ(panel->y(), -88.6);
    // The panel moves up by the exact 88.6, but its content is pushed back down by the whole
    // number 88.
    EXPECT_EQ(Find("grid")->y(), 88);
    // Two paddings of 20 and two gaps of 30 leave 900 of the 1000, so three columns are 300 wide
    // each. The ratio of 1.5 makes them 450 high.
    EXPECT_EQ(Find("grid")->childItems().first()->size(), QSizeF(300, 450));
}

} // namespace Velmora::Testing
