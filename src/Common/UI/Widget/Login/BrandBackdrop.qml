pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Common

// The brand colour with the lanes of a running track in its corner: what lies behind the splash and the sign-in.
Rectangle {
    id: root

    clip: true
    color: Theme.brand

    Repeater {
        model: 3

        Rectangle {
            required property int index

            border.color: Theme.veilOnDark
            border.width: Theme.space24
            color: Theme.transparent
            height: width
            radius: width / 2
            width: 2 * (Theme.artMedium + Theme.space32 + index * Theme.space48)
            x: root.width - radius
            y: root.height - radius + Theme.space48
        }
    }
}
