import QtQuick
import Velmora.QEV

StandardButton {
    id: root

    property alias size: button.size

    backgroundColor: Theme.brand
    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth
    textColor: Theme.textOn(backgroundColor)

    VButton {
        id: button

        anchors.fill: parent
        enabled: root.interactable
        text: root.text
        textColor: root.textColor

        background: Rectangle {
            color: root.backgroundColor
            radius: button.radius
        }

        onClicked: root.Button_Clicked()
    }
}
