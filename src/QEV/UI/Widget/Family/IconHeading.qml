import QtQuick
import Velmora.QEV

// The first line of a card: an icon and a name.
Item {
    id: root

    property alias iconName: badge.name
    property alias text: label.text
    property real trailingSpace: 0
    implicitHeight: Math.max(badge.height, label.implicitHeight)

    VIconBadge {
        id: badge

        anchors.verticalCenter: parent.verticalCenter
    }

    VLabel {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        variant: VLabel.BodyStrong
        width: root.width - x - root.trailingSpace
        x: badge.width + Theme.space12
    }
}
