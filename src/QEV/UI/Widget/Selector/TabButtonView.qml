import QtQuick
import Velmora.QEV

TabButton {
    id: root

    property alias text: button.text

    implicitHeight: Theme.touchTarget
    toggledOffColor: Theme.textSecondary
    toggledOnColor: Theme.ink

    VButton {
        id: button

        anchors.fill: parent
        font.pixelSize: root.width < Theme.artMedium ? Theme.fontCaption : Theme.fontBody
        highlight: false
        horizontalPadding: Theme.space4
        textColor: root.toggled ? root.toggledOnColor : root.toggledOffColor
        variant: VButton.Ghost

        Accessible.checked: root.toggled
        Accessible.role: Accessible.PageTab

        onClicked: root.OnSelected()
    }
}
