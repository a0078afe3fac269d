import QtQuick
import Velmora.QEV

FillHandleToggle {
    id: root

    // The accessible name.
    property alias text: button.text

    colorActive: Theme.brand
    colorInactive: Theme.outline
    handlePos: (track.width - track.height) / 2
    implicitHeight: Theme.touchTarget
    implicitWidth: track.width

    VTapArea {
        id: button

        accessibleRole: Accessible.CheckBox
        anchors.fill: parent
        checked: root.looksOn
        enabled: root.interactable
        highlight: false

        onClicked: root.OnTapped()
    }

    Rectangle {
        id: track

        anchors.centerIn: parent
        color: Qt.tint(root.colorInactive, Qt.alpha(root.colorActive, Math.max(0, Math.min(1, root.appearance))))
        height: Theme.space32
        opacity: button.enabled ? 1 : Theme.disabledOpacity
        radius: height / 2
        width: Theme.space48 + Theme.space4

        Rectangle {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: root.handlePos * (2 * root.appearance - 1)
            color: Theme.white
            height: Theme.space24
            radius: height / 2
            width: height
        }
    }
}
