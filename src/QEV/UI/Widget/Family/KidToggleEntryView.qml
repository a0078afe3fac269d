import QtQuick
import Velmora.QEV

KidToggleEntry {
    id: root

    property bool readOnly: false
    implicitHeight: Math.max(Theme.touchTarget, readOnly ? fixed.implicitHeight : toggle.implicitHeight)

    VCheckBox {
        id: toggle

        anchors.fill: parent
        checked: root.isOn
        text: root.text
        visible: !root.readOnly

        onToggled: root.SetIsOn(checked)
    }

    IconHeading {
        id: fixed

        anchors.fill: parent
        iconName: "check"
        text: root.text
        visible: root.readOnly
    }
}
