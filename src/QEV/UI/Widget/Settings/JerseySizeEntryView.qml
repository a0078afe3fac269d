import QtQuick
import Velmora.QEV

JerseySizeEntry {
    id: root

    implicitHeight: button.implicitHeight

    ContentFadeInItem {}

    VButton {
        id: button

        fillColor: root.isOn ? Theme.brand : Theme.canvas
        text: root.jerseySizeTxt
        textColor: root.isOn ? Theme.white : Theme.black
        width: root.width

        Accessible.checked: root.isOn
        Accessible.role: Accessible.RadioButton

        onClicked: root.tapped()
    }
}
