import QtQuick
import Velmora.QEV

JerseySizeEntry {
    id: root

    implicitHeight: button.implicitHeight

    ContentFadeInItem { canvasGroup: root }

    VButton {
        id: button

        anchors.fill: parent
        fillColor: root.isOn ? Theme.ink : Theme.canvas
        iconName: root.isOn ? "check" : ""
        text: root.jerseySizeTxt
        textColor: root.isOn ? Theme.white : Theme.black
        Accessible.checked: root.isOn
        Accessible.role: Accessible.RadioButton

        onClicked: root.tapped()
    }
}
