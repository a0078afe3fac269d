import QtQuick
import Velmora.Common

// The scrim and panel of a bottom sheet. Children stack in a column that scrolls when the sheet is full.
Item {
    id: root

    default property alias content: scroll.content
    readonly property alias column: scroll.column
    readonly property alias panel: panel
    readonly property alias scrim: scrim
    property alias color: panel.color
    property alias spacing: scroll.spacing
    property string title
    // Shows a close button beside the title, which also emits `dismissed`.
    property bool closable: title !== ""
    // 0 is off screen, 1 in place: what the dialog animates.
    property real reveal: 1

    signal dismissed

    anchors.fill: parent

    VScrim {
        id: scrim

        anchors.fill: parent
        opacity: root.reveal

        onTapped: root.dismissed()
    }

    RoundedImage {
        id: panel

        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.surface
        height: Math.min(scroll.y + scroll.contentHeight, root.height - Theme.space48)
        topLeftRadius: Theme.radiusSheet
        topRightRadius: Theme.radiusSheet
        width: Math.min(root.width, Theme.maxContentWidth)
        y: root.height - height * root.reveal

        Accessible.name: Labels.ToAccessibleName(root.title)
        Accessible.role: Accessible.Dialog

        MouseArea {
            anchors.fill: parent
        }

        VLabel {
            id: heading

            text: root.title
            variant: VLabel.Title
            width: (root.closable ? close.x : parent.width - x) - x
            x: Theme.space20
            y: Theme.space24
        }

        VIconButton {
            id: close

            anchors.margins: Theme.space12
            anchors.right: parent.right
            anchors.top: parent.top
            fillColor: Theme.canvas
            iconName: "close"
            text: qsTr("Close")
            visible: root.closable

            onClicked: root.dismissed()
        }

        VScrollView {
            id: scroll

            alwaysBounce: false
            bottomPadding: Theme.space24
            height: panel.height - y
            sidePadding: Theme.space20
            topPadding: Theme.space4
            width: panel.width
            y: root.title !== "" || root.closable ? heading.y + heading.height + Theme.space16 : Theme.space20
        }
    }
}
