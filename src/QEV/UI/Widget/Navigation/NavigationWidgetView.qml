import QtQuick
import Velmora.QEV

NavigationWidget {
    id: root

    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth

    VIconButton {
        id: button

        iconName: "home"
        text: qsTr("Go home")

        onClicked: root.GoHome()
    }
}
