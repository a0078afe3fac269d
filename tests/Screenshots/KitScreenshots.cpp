/*
 * Shows the app's basic controls together on plain sheets, so that a change to their look can be
 * seen in one picture. Each test hands QML text to ShowSheet, which puts the first argument in a
 * scroll view and the second over it, and then takes a single picture. No app runs around the
 * controls, so every value and state on show is written in the QML itself.
 */
#include "Screenshots/SheetTest.h"

namespace Velmora::Testing {

using KitScreenshots = SheetTest;

TEST_F(KitScreenshots, TypeAndSurfaces)
{
    // The raw string passes its backslashes on untouched, so the \n and \" in the rich text are
    // read by the QML engine and not by C++. The qml delimiter means that a closing bracket
    // followed by a quote would not end the text early. The segmented bar is set to 0.6 with 5
    // segments, which comes to 3 whole ones.
    ShowSheet(R"qml(
        RoundedImage {
            color: Theme.purplePower; endColor: Theme.brand; gradient: RoundedImage.Diagonal
            height: 128; radius: Theme.radiusCard
            Row {
                anchors.centerIn: parent; spacing: 16
                VLogo {} VRankShield { size: 96 } VRankShield { size: 96; color: Theme.white }
            }
        }
        VCard {
            VLabel { text: "March · Ages 5 to 7"; variant: VLabel.Overline }
            VLabel { text: "Balance and Landing"; variant: VLabel.Display }
            VLabel { text: "Flamingo Freeze"; variant: VLabel.Title }
            VRichLabel {
                taggedText: "Stand on <b>one leg</b> and count to <i>ten</i>. <sprite=\"star\" index=0>\n"
                    + "<margin-left=.5em>•<indent=1em>Swap legs, and then try it again with both eyes closed"
                    + "</indent></margin>\n<margin-left=.5em>•<indent=1em>Land softly</indent></margin>"
            }
            VLabel { text: "5 classes to the next level"; variant: VLabel.Caption }
            VProgressBar { value: 0.4 }
            VProgressBar { value: 0.6; segments: 5; color: Theme.activeOrange }
            Flow {
                spacing: 8
                VTag { text: "Week 2: In Progress" }
                VTag { text: "Physical"; iconName: "run"; tone: VTag.Success }
                VTag { text: "2x"; tone: VTag.Neutral }
            }
        }
        VCard {
            padding: 0; spacing: 0
            VListRow { text: "Trophy Case"; iconName: "trophy"; subtitle: "4 of 12 earned"; divider: true }
            VListRow { text: "Settings"; iconName: "settings"; value: "On" }
        }
        VEmptyState { error: true; title: "We couldn't load this"; text: "Check your connection." })qml");
    Screenshot("kit-surfaces");
}

TEST_F(KitScreenshots, Controls)
{
    // The first button takes focus with the Tab reason because Qt treats that as keyboard focus,
    // which a control can draw differently from focus gained by a click. Only one item can hold
    // the active focus, so one button alone asks for it. Busy, disabled, checked and error states
    // are set as properties, as the test does no tapping.
    ShowSheet(R"qml(
        Flow {
            spacing: 8
            VButton { text: "Log Practice"; Component.onCompleted: forceActiveFocus(Qt.TabFocusReason) }
            VButton { text: "Check In"; variant: VButton.Accent }
            VButton { text: "Share"; iconName: "share-variant"; variant: VButton.Secondary }
            VButton { text: "Cancel"; variant: VButton.Outline }
            VButton { text: "Skip"; variant: VButton.Ghost }
            VButton { text: "Remove"; variant: VButton.Danger; size: VButton.Small }
            VButton { text: "Saving"; busy: true }
            VButton { text: "Disabled"; enabled: false }
            VIconButton { text: "Download"; iconName: "download"; fillColor: Theme.surface }
            VSpinner { size: 40 }
        }
        VCard {
            color: Theme.brand; spacing: 16
            VInput { label: "E-mail"; placeholderText: "parent@example.com"; inverted: true }
            VButton { text: "Continue"; variant: VButton.Accent; size: VButton.Large }
        }
        VCard {
            VInput { label: "Name"; text: "M"; errorText: "That name is too short." }
            VTextArea { placeholderText: "Tell us more" }
            VSwitch { text: "Class reminders"; checked: true }
            VCheckBox { text: "Can invite others"; checked: true }
            VCheckBox { text: "Youth medium"; radio: true }
        })qml");
    Screenshot("kit-controls");
}

TEST_F(KitScreenshots, BottomSheet)
{
    // The sheet goes in as the overlay and so becomes a later sibling of the scroll view. QML
    // draws later siblings on top, which puts it over the empty state and keeps it from scrolling
    // with it.
    ShowSheet(R"(VEmptyState { title: "Nothing here yet"; actionText: "Go home" })", R"qml(
        VSheet {
            title: "Jersey size"
            VCheckBox { text: "Youth small"; radio: true; checked: true }
            VCheckBox { text: "Youth medium"; radio: true }
            VButton { text: "Save" }
        })qml");
    Screenshot("kit-sheet");
}

TEST_F(KitScreenshots, Popup)
{
    // Empty content adds nothing to the QML that ShowSheet puts together, so the popup stands over
    // a bare canvas.
    ShowSheet({}, R"qml(
        VPopup {
            VIconBadge { name: "check"; size: 64 }
            VLabel { text: "You're checked in"; variant: VLabel.Title; horizontalAlignment: Text.AlignHCenter }
            VButton { text: "Done" }
        })qml");
    Screenshot("kit-popup");
}

} // namespace Velmora::Testing
