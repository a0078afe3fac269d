import QtQuick
import Velmora.Common

// A round button that shows only an icon; `text` is its accessible name.
VTapArea {
    id: root

    property string iconName
    property real iconSize: Theme.iconMedium
    property color iconColor: Theme.ink
    property color fillColor: Theme.transparent

    bottomInset: Theme.space4
    leftInset: Theme.space4
    radius: height / 2
    rightInset: Theme.space4
    topInset: Theme.space4

    background: Rectangle {
        color: root.fillColor
        radius: root.radius
    }

    contentItem: VIcon {
        color: root.iconColor
        name: root.iconName
        opacity: root.enabled ? 1 : Theme.disabledOpacity
        size: root.iconSize
    }
}
