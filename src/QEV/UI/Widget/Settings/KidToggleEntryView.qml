import QtQuick
import Velmora.QEV

KidToggleEntry {
    id: root

    implicitHeight: box.implicitHeight

    VCheckBox {
        id: box

        checkable: false
        checked: root.isOn
        text: root.txtName
        width: root.width

        onClicked: root.OnTapped()
    }
}
