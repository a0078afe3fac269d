import QtQuick
import QtQuick.Layouts
import Velmora.QEV

BottomNavButton {
    id: root

    property alias iconName: icon.name
    property alias text: button.text
    readonly property real captionScale: captionSize / caption.font.pixelSize

    Layout.fillHeight: true
    Layout.fillWidth: true
    tweenTime: Theme.durationNormal / 1000

    VTab {
        id: button

        anchors.fill: parent
        arrowGroup: root.parent
        anchors.margins: Theme.space4
        opacity: enabled ? 1 : Theme.disabledOpacity
        radius: Theme.radiusInput

        selected: root.selected

        onClicked: root.Select()

        VIcon {
            id: icon

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.space8 * root.captionScale
            color: root.selected ? Theme.brand : Theme.ink
            opacity: root.iconAlpha
        }

        // Scaled rather than resized: a font cannot shrink to nothing.
        VLabel {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: icon.bottom
            color: Theme.brand
            scale: Math.min(root.captionScale, root.width / width)
            text: button.text
            transformOrigin: Item.Top
            variant: VLabel.CaptionStrong
            visible: root.captionSize > 0

            Accessible.ignored: true
        }
    }
}
