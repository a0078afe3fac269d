import QtQuick
import Velmora.QEV

TabButton {
    id: root

    property alias text: button.text

    implicitHeight: Theme.touchTarget
    toggledOffColor: Theme.textSecondary
    toggledOnColor: Theme.ink

    VTab {
        id: button

        anchors.fill: parent
        arrowGroup: root.parent
        highlight: false
        horizontalPadding: Theme.space4
        radius: height / 2
        selected: root.toggled

        contentItem: VLabel {
            color: root.toggled ? root.toggledOnColor : root.toggledOffColor
            elide: Text.ElideRight
            font.pixelSize: root.width < Theme.artMedium ? Theme.fontCaption : Theme.fontBody
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            text: button.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap

            Accessible.ignored: true
        }

        onClicked: root.OnSelected()
    }
}
