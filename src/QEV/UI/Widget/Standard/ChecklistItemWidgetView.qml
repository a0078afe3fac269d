import QtQuick
import Velmora.QEV

ChecklistItemWidget {
    id: root

    implicitHeight: box.implicitHeight
    implicitWidth: box.implicitWidth

    VCheckBox {
        id: box

        anchors.fill: parent
        checked: root.isOn
        radio: root.exclusive
        text: root.name

        onClicked: root.OnTapped()
    }
}
