import QtQuick
import Velmora.QEV

JerseySizeEntry {
    id: root

    implicitHeight: button.implicitHeight

    ContentFadeInItem {}

    VButton {
        id: button

        accessibleRole: Accessible.RadioButton
        arrowGroup: root.parent
        checked: root.isOn
        fillColor: root.isOn ? Theme.brand : Theme.canvas
        text: root.jerseySizeTxt
        textColor: root.isOn ? Theme.white : Theme.black
        width: root.width

        onClicked: root.tapped()
    }
}
