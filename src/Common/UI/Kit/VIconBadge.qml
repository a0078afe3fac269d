import QtQuick
import Velmora.Common

// An icon on a coloured disc.
Item {
    id: root

    property alias name: icon.name
    property real size: Theme.avatarSmall
    property color color: Theme.brandSoft
    property color iconColor: Theme.brand

    implicitHeight: size
    implicitWidth: size

    Rectangle {
        anchors.centerIn: parent
        color: root.color
        height: root.size
        radius: root.size / 2
        width: root.size
    }

    VIcon {
        id: icon

        anchors.centerIn: parent
        color: root.iconColor
        size: Math.round(root.size * 0.55)
    }
}
