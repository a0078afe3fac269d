import QtQuick
import Velmora.Common

// What `VInput` and `VTextArea` draw around their text: the label above, the box, and the error below.
Item {
    id: root

    property string label
    property string placeholder
    property string errorText
    property bool invalid
    property bool focused
    property bool inverted
    property bool multiline
    property real placeholderInset: Theme.space16
    property color fillColor

    readonly property real above: label === "" ? 0 : caption.implicitHeight + Theme.space8
    readonly property real below: errorText === "" ? 0 : error.implicitHeight + Theme.space8

    VLabel {
        id: caption

        inverted: root.inverted
        maximumLineCount: 1
        text: root.label
        variant: VLabel.Overline
        width: parent.width

        Accessible.ignored: true
    }

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: root.below
        anchors.topMargin: root.above
        border.color: root.invalid ? Theme.characterRed
                    : root.focused ? (root.inverted ? Theme.accent : Theme.brand)
                    : root.inverted ? root.fillColor : Theme.deselectedGrey
        border.width: root.invalid || root.focused ? Theme.borderThick : Theme.borderThin
        color: root.fillColor
        opacity: root.enabled ? 1 : Theme.mutedOpacity
        radius: Theme.radiusInput

        VLabel {
            anchors.fill: parent
            anchors.leftMargin: root.placeholderInset
            anchors.margins: Theme.space16
            color: Theme.textPlaceholder
            font.pixelSize: Theme.fontInput
            lineHeight: Theme.lineHeightTight
            text: root.placeholder
            verticalAlignment: root.multiline ? Text.AlignTop : Text.AlignVCenter

            Accessible.ignored: true
        }
    }

    VLabel {
        id: error

        anchors.bottom: parent.bottom
        color: root.inverted ? Theme.dangerOnDark : Theme.danger
        text: root.errorText
        variant: VLabel.CaptionStrong
        width: parent.width

        VAnnouncement { text: root.errorText }
    }
}
