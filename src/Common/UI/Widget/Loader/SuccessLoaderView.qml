import QtQuick
import Velmora.Common

SuccessLoader {
    id: root

    property real size: Theme.iconHuge
    property alias color: spinner.color
    property alias successColor: tick.color

    fadeInDuration: Theme.secondsSlow
    fadeOutDuration: Theme.secondsNormal
    implicitHeight: size
    implicitWidth: size
    loader: spinner
    successIcon: tick

    VSpinner {
        id: spinner

        anchors.centerIn: parent
        opacity: 0
        scale: 0
        size: root.size
        visible: opacity > 0
    }

    VIconBadge {
        id: tick

        anchors.centerIn: parent
        color: Theme.accent
        iconColor: Theme.textOn(color)
        name: "check"
        opacity: 0
        scale: 0
        size: root.size
        visible: opacity > 0

        Accessible.name: qsTr("Success")
        Accessible.role: Accessible.Graphic
    }
}
