import QtQuick
import Velmora.Common

// A chip: an outline that fills when it is chosen.
TwoStateButtonWithText {
    id: root

    activeColor: Theme.brand
    activeTextColor: Theme.textOnDark
    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth
    inactiveColor: Theme.outline
    inactiveStateImageBorderWidth: Theme.borderThin
    inactiveTextColor: Theme.ink
    toggleBorderWhenActive: true

    VButton {
        id: button

        accessibleRole: Accessible.CheckBox
        anchors.fill: parent
        borderColor: root.imageColor
        borderWidth: root.borderWidth
        checked: root.isActive
        fillColor: root.borderWidth > 0 ? Theme.transparent : root.imageColor
        font.weight: root.bold ? Font.Bold : Font.DemiBold
        iconName: root.imageSprite
        size: VButton.Small
        text: root.text
        textColor: root.textColor

        onClicked: root.OnButtonPressed()
    }
}
