/*
 * Shows the shared widgets on plain sheets: loaders and messages, then inputs, then selectors and
 * content blocks. Simple states are set in the QML, either as properties or by a call when the
 * item is completed. Widgets that need lists or structured values are looked up by type after
 * ShowSheet and filled from C++, so ShowSheet has to come first and the picture last.
 */
#include "Common/UI/Widget/Basic/ReleaseNotesRows.h"
#include "Common/UI/Widget/Overlay/AlertMessageWidget.h"
#include "Common/UI/Widget/Overlay/ToastWidget.h"
#include "QEV/UI/Widget/Selector/SelectableItemSelector.h"
#include "QEV/UI/Widget/Standard/Toggles.h"
#include "Screenshots/SheetTest.h"

namespace Velmora::Testing {

using namespace Common::UI::Widget;
using WidgetScreenshots = SheetTest;

TEST_F(WidgetScreenshots, LoadersAndMessages)
{
    // The glass pane, tap blocker and toast go in as the overlay, so they lie over the sheet and
    // do not scroll with it. The loaders are started from the QML, as there is no app here to set
    // them going.
    ShowSheet(R"qml(
        Flow {
            spacing: 24
            LoaderWidgetView { playOnEnable: true }
            LoadSpinnerView { playOnActive: true; size: 64 }
            SuccessLoaderView { size: 64; Component.onCompleted: SetSuccess(true) }
        }
        CaptionLoaderView { Component.onCompleted: SetLoading(true) }
        PreloaderWidgetView { height: 150 }
        TextTooltipWidgetView { Component.onCompleted: InitRaw("Hey, that's cool!") }
        VCard { AlertMessageWidgetView { offersHelp: true } }
        CategoryHeaderView { Component.onCompleted: Initialize("New") }
        ReleaseNotesEntryView { color: Theme.surface }
        VCard { MarkupLabel { markup: "**Bring** a *water bottle* :water:\n- Class runs 4:30 to 5:30\n- Wear trainers" } }
        )qml",
              "GlassPaneView {} TapBlockerView {} ToastWidgetView {}");
    // These lookups go by type alone, which works because the sheet holds one widget of each type.
    // A second one would call for FindAllOf and an index, as the selectors below need.
    FindOf<AlertMessageWidget>()->Init("We couldn't reach your center.<br>Please <b>try again</b>.", {});
    FindOf<ReleaseNotesEntry>()->Init({"1.4.0", "See the year ahead on the new roadmap."});
    FindOf<ToastWidget>()->Init({"Saved to your gallery"});
    Screenshot("widgets-messages");
}

TEST_F(WidgetScreenshots, Inputs)
{
    // Toggles and buttons come in pairs, one on and one off, so that both looks can be compared in
    // a single picture. The linked fields are told that they were tapped as soon as they are
    // completed, which takes the place of a tap from the test.
    ShowSheet(R"qml(
        ToggleTabSelectorView { ToggleTabView { label: "Classes"; isOn: true } ToggleTabView { label: "Awards" } }
        InputFieldWidgetView { label: "E-mail"; text: "parent@example.com" }
        InputFieldWidgetView { label: "Password" }
        LinkedInputFieldsView { Component.onCompleted: OnFieldsTapped() }
        Flow {
            spacing: 8
            TwoStateButtonView { text: "1 star"; Component.onCompleted: SetDisplayActive(true) }
            TwoStateButtonView { text: "2 stars" }
            TwoStateButtonWithTextView { text: "Fun"; Component.onCompleted: SetDisplayActive(true) }
            TwoStateButtonWithTextView { text: "Great coach" }
        }
        RadioButtonView { text: "Every week"; Component.onCompleted: SetToggled(true) }
        TextToggleView { text: "Class reminders" }
        ImageTextButtonView { text: "Warm-ups"; width: 170 }
        )qml");
    // Typed without tapping a field first: the digits are meant for the linked fields, which were
    // opened from the QML above. Another item that took the focus later would get them instead.
    Type("204");
    Screenshot("widgets-inputs");
}

TEST_F(WidgetScreenshots, SelectorsAndBlocks)
{
    // The two selectors differ on purpose. The first is declared empty and has its items made from
    // C++, while the second already holds three bars and only has them set up.
    ShowSheet(R"qml(
        TabSelectorView { TabButtonView { text: "Mental" } TabButtonView { text: "Physical" } TabButtonView { text: "Character" } }
        SelectableItemSelectorView {}
        SelectableItemSelectorView { stretch: true; SelectableBarView {} SelectableBarView {} SelectableBarView {} }
        Flow {
            spacing: 12
            AvatarImageView { size: 56 } LayeredImageView {} UIMaskableMeshView {} FillHandleToggleView { text: "Switch" }
            ConstantRotateView { VIcon { name: "refresh"; size: 48 } }
        }
        ChecklistItemWidgetView {}
        DismissableMessageView { text: "Swipe to see the next week" }
        StandardInfoWidgetView { header: "Welcome"; body: "Follow <b>every</b> class." }
        StandardImageInfoWidgetView { header: "Earn trophies"; body: "Keep the streak going." }
        AddPhotoWidgetView { header: "Add a photo"; body: "Show the coach how it went." }
        Flow {
            spacing: 8
            StandardButtonView { text: "Continue" }
            DisableButtonView { text: "Feedback"; Component.onCompleted: SetButtonState(false) }
        }
        Flow {
            spacing: 8
            SmoothDynamicImageView { width: 140; radius: 20 }
            RoundedImage { width: 78; height: 78; color: Theme.accent; OnlyOneCornerModifier { radius: 40 } }
            RoundedImage { width: 78; height: 78; radius: 39; color: Theme.brand; borderWidth: 10; fillAmount: 0.7; fillMethod: RoundedImage.Radial }
        }
        )qml");
    // The indexes follow the order in the QML, so moving one selector past the other would swap
    // the calls below. The first is asked for 5 items but given 2 texts, which also covers items
    // without a text of their own.
    const auto selectors = FindAllOf<QEV::UI::Widget::SelectableItemSelector>();
    selectors[0]->CreateItems(5, {"Week 1: Complete", "Week 2: In Progress"}, 1, true);
    selectors[1]->InitItems({}, 0);
    FindOf<QEV::UI::Widget::ChecklistItemWidget>()->Init("Ages 5 to 7", 0, {}, nullptr);
    Screenshot("widgets-selectors");
}

} // namespace Velmora::Testing
