import QtQuick
import Velmora.Common

TextToggle {
    id: root

    implicitHeight: toggle.implicitHeight
    implicitWidth: toggle.implicitWidth

    VSwitch {
        id: toggle

        anchors.fill: parent
        checked: root.isOn
        text: root.text

        onToggled: root.SetIsOn(checked)
    }
}
