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

    VTab {
        anchors.fill: parent
        arrowGroup: root.parent
        highlight: false
        selected: root.selected
        text: root.label !== "" ? root.label : qsTr("Page %1").arg(root.itemIndex + 1)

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
