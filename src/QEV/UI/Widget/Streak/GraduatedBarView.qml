pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora.QEV

// The bar under a row with its icon, its title and the count.
GraduatedBar {
    id: root

    property alias iconName: icon.name
    property alias title: title.text
    property color color: Theme.activeOrange
    readonly property color shownColor: fillColor.a > 0 ? fillColor : color

    fillBar: fill
    implicitHeight: heading.height + Theme.space12 + track.height
    label: count
    pfxLingerTime: 2 * Theme.secondsSlow
    tickMarkContainer: tickMarks

    // The gaps between the segments.
    tickMarkPrefab: Component {
        Rectangle {
            required property real position

            color: Theme.surface
            height: track.height
            width: track.spacing
            x: position * (track.width + width) - width
        }
    }

    RowLayout {
        id: heading

        spacing: Theme.space8
        width: root.width

        VIcon {
            id: icon

            color: root.color
            size: Theme.iconLarge
        }

        VLabel {
            id: title

            variant: VLabel.Subtitle

            Layout.fillWidth: true
        }

        VLabel {
            id: count

            color: root.color
            text: root.labelText
            variant: VLabel.Display
            visible: root.showProgressLabel
        }
    }

    VProgressBar {
        id: track

        anchors.bottom: parent.bottom
        segments: root.numberOfSegments
        width: root.width

        Accessible.ignored: true
    }

    VProgressBar {
        id: fill

        anchors.fill: track
        color: root.shownColor
        segments: root.numberOfSegments
        trackColor: Theme.transparent
        value: root.filledSegments / root.numberOfSegments

        Accessible.name: Labels.ToAccessibleName(title.text + (count.visible ? ", " + count.text : ""))
    }

    Item {
        id: tickMarks

        anchors.fill: track
    }

    Repeater {
        model: root.pfxShown ? 8 : 0

        Rectangle {
            id: spark

            required property int index
            property real age: 1
            readonly property real angle: index * 2.4

            color: age < root.gradientStartColorTime ? Theme.white : root.shownColor
            height: width
            opacity: 1 - age ** 3
            radius: width / 2
            width: Theme.space4 + index % 3
            x: fill.value * fill.width + (Math.cos(angle) - 0.5) * age * Theme.space16
            y: track.y + (track.height - height) / 2 + Math.sin(angle) * age * Theme.space24

            SequentialAnimation {
                alwaysRunToEnd: true
                loops: Animation.Infinite
                running: root.pfxRate > 0

                PauseAnimation { duration: 1000 * spark.index / Math.max(8, root.pfxRate) }

                NumberAnimation {
                    duration: 2 * Theme.durationSlow
                    from: 0
                    property: "age"
                    target: spark
                    to: 1
                }
            }
        }
    }
}
