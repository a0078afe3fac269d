import QtQuick
import Velmora.QEV

TrophyPlaceholder {
    id: root

    property real size: Theme.artMedium

    content: disc
    implicitHeight: size
    implicitWidth: size

    // As large as a medal's disc, and level with it.
    VIconBadge {
        id: disc

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.canvas
        iconColor: Theme.deselectedGrey
        name: "lock"
        size: Math.round(root.size * 0.76)
    }
}
