import QtQuick
import Velmora.QEV

DisableButton {
    id: root

    property alias text: button.text
    property alias iconName: button.iconName
    property color color: Theme.brand

    disabledGreyColor: Theme.darkGrey
    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth

    VButton {
        id: button

        anchors.fill: parent
        enabled: root.interactable
        textColor: root.interactable ? root.color : root.disabledGreyColor
        variant: VButton.Outline

        onClicked: root.clicked()
    }
}
