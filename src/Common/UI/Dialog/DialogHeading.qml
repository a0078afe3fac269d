import QtQuick
import Velmora.Common

// The top of a popup: an icon on a disc, a title and a text, all centred. Empty parts take no room.
VColumn {
    id: root

    property string iconName
    property alias iconColor: badge.iconColor
    property alias iconFill: badge.color
    property string title
    property string text

    bottomPadding: text !== "" ? Theme.space8 : 0
    spacing: Theme.space12

    Item {
        implicitHeight: badge.size
        visible: root.iconName !== ""

        VIconBadge {
            id: badge

            anchors.horizontalCenter: parent.horizontalCenter
            name: root.iconName
            size: Theme.avatarMedium
        }
    }

    VLabel {
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        variant: VLabel.Title
        visible: text !== ""
    }

    VLabel {
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        visible: text !== ""
    }
}
