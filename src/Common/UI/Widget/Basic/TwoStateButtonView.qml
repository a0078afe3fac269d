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

        accessibleRole: Accessible.CheckBox
        anchors.fill: parent
        // A star among the others of its rating.
        arrowGroup: root.parent
        checked: root.isActive
        iconColor: root.imageColor
        iconName: root.imageSprite
        iconSize: Theme.space40

        onClicked: root.OnButtonPressed()
    }
}
