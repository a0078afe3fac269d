import QtQuick
import Velmora.Common

// What a sign-in and a sign-up button show.
VButton {
    required property LoginButton owner

    anchors.fill: parent
    fillColor: owner.buttonColor
    iconName: owner.icon
    size: VButton.Large
    text: owner.text
    textColor: owner.textColor

    onClicked: owner.Button_Clicked()
}
