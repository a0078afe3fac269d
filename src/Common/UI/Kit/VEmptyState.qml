import QtQuick
import Velmora.Common

// Stands in for content that is empty or, with `error`, failed to load. The button shows when it has an `actionText`.
Item {
    id: root

    property bool error: false
    property bool inverted: false
    property string iconName: error ? "cloud-outline-off" : "inbox"
    property string title
    property string text
    property string actionText
    // Whether a screen reader is told the title and text as they appear: an error is.
    property bool announced: error

    signal actionClicked

    implicitHeight: column.implicitHeight
    implicitWidth: Theme.maxPopupWidth - 2 * Theme.space48

    VColumn {
        id: column

        anchors.centerIn: parent
        padding: Theme.space24
        spacing: Theme.space8
        width: Math.min(root.width, Theme.maxPopupWidth)

        VIconBadge {
            color: root.inverted ? Theme.veilOnDark : root.error ? Theme.dangerSoft : Theme.brandSoft
            height: size + Theme.space16
            iconColor: root.inverted ? Theme.white : root.error ? Theme.danger : Theme.brand
            name: root.iconName
            size: Theme.artMedium - Theme.space16
        }

        VLabel {
            horizontalAlignment: Text.AlignHCenter
            inverted: root.inverted
            text: root.title
            variant: VLabel.Title
            visible: text !== ""

            VAnnouncement { text: root.announced && root.visible ? root.title + " " + root.text : "" }
        }

        VLabel {
            color: root.inverted ? Theme.textOnDarkSecondary : Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            visible: text !== ""
        }

        Item {
            height: action.height + Theme.space12
            visible: root.actionText !== ""

            VButton {
                id: action

                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.actionText
                variant: root.inverted ? VButton.Accent : VButton.Primary

                onClicked: root.actionClicked()
            }
        }
    }
}
