import QtQuick
import Velmora.Common

// An on/off switch, with its `text` on the left unless `showLabel` is off. `toggled` tells of the user's changes.
VTapArea {
    id: root

    property bool showLabel: true

    checkable: true
    highlight: false
    implicitWidth: track.width + (showLabel ? implicitContentWidth + Theme.space12 : 0)
    rightPadding: track.width + Theme.space12

    contentItem: VLabel {
        text: root.showLabel ? root.text : ""
        verticalAlignment: Text.AlignVCenter

        Accessible.ignored: true
    }

    Rectangle {
        id: track

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: root.checked ? Theme.brand : Theme.outline
        height: Theme.space32
        opacity: root.enabled ? 1 : Theme.disabledOpacity
        radius: height / 2
        width: Theme.space48 + Theme.space4

        Rectangle {
            property real position: root.checked ? 1 : 0

            color: Theme.white
            height: track.height - 2 * y
            radius: height / 2
            width: height + (root.down ? Theme.space4 : 0)
            x: y + position * (track.width - width - 2 * y)
            y: Theme.space4

            Behavior on position {
                VAnimation { duration: Theme.durationFast }
            }
        }
    }
}
