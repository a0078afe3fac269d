import QtQuick
import Velmora.Common

// An icon button: a rating star, unless it is given other icons and colours.
TwoStateButton {
    id: root

    // The accessible name.
    property alias text: button.text
    property alias iconSize: button.iconSize

    activeColor: Theme.star
    activeSprite: "star"
    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth
    inactiveColor: Theme.deselectedGrey
    inactiveSprite: "star-outline"

    VIconButton {
        id: button

        anchors.fill: parent
        iconColor: root.imageColor
        iconName: root.imageSprite
        iconSize: Theme.space40

        Accessible.checkable: true
        Accessible.checked: root.isActive

        onClicked: root.OnButtonPressed()
    }
}
