import QtQuick
import Velmora.Common

// Dims what lies behind a dialog and keeps the pointer and the wheel from it.
Rectangle {
    id: root

    signal tapped

    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true

        onClicked: root.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
