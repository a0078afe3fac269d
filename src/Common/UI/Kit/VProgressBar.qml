pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Common

// A bar filled to `value` (0 to 1), in one piece or in equal `segments`. A screen reader hears its value; its
// `Accessible.name` says what it measures, such as "Level 2".
Item {
    id: root

    property real value: 0
    readonly property real from: 0
    readonly property real to: 1
    // Whether the fill moves to a new value. A reader hears the value it moves to, not each step of the way.
    property bool animated: false
    property real shownValue: value
    property int segments: 1
    property color color: Theme.mental
    property color trackColor: Theme.track
    property real spacing: Theme.space4

    implicitHeight: Theme.barHeight
    implicitWidth: Theme.artHuge

    Accessible.role: Accessible.ProgressBar

    Repeater {
        model: root.segments

        Rectangle {
            id: segment

            required property int index
            readonly property real filled: Math.min(1, root.shownValue * root.segments - index)

            color: root.trackColor
            height: root.height
            radius: height / 2
            width: (root.width + root.spacing) / Math.max(1, root.segments) - root.spacing
            x: index * (width + root.spacing)

            Rectangle {
                color: root.color
                height: segment.height
                radius: segment.radius
                visible: segment.filled > 0.001
                width: Math.max(Math.min(height, segment.width), segment.width * segment.filled)
            }
        }
    }

    Behavior on shownValue {
        enabled: root.animated

        VAnimation {}
    }
}
