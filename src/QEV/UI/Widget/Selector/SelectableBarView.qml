import QtQuick
import QtQuick.Layouts
import Velmora.QEV

SelectableBar {
    id: root

    property alias color: line.color

    bar: line
    fadeTime: Theme.secondsNormal
    implicitHeight: Theme.touchTarget
    implicitWidth: Theme.touchTarget
    offAlpha: Theme.disabledOpacity

    Layout.fillWidth: true

    VTapArea {
        anchors.fill: parent
        highlight: false
        text: root.label !== "" ? root.label : qsTr("Page %1").arg(root.itemIndex + 1)

        Accessible.checked: root.selected
        Accessible.role: Accessible.PageTab

        onClicked: root.Select()
    }

    Rectangle {
        id: line

        anchors.centerIn: parent
        color: Theme.brand
        height: Theme.barHeightThin
        radius: height / 2
        width: root.width - Theme.space4
    }
}
