import QtQuick
import Velmora.Common

RadioButton {
    id: root

    imageActive: "radiobox-marked"
    imageInactive: "radiobox-blank"
    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth

    VTapArea {
        id: button

        accessibleRole: Accessible.RadioButton
        anchors.fill: parent
        arrowGroup: root.parent
        checked: root.toggled
        leftPadding: icon.width + Theme.space12
        text: root.text
        verticalPadding: Theme.space8

        contentItem: VLabel {
            text: root.text
            verticalAlignment: Text.AlignVCenter

            Accessible.ignored: true
        }

        onClicked: root.clicked()

        VIcon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            color: root.toggled ? Theme.brand : Theme.outline
            name: root.toggled ? root.imageActive : root.imageInactive
        }
    }
}
