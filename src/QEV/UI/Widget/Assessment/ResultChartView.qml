pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Velmora.QEV

ResultChart {
    id: root

    readonly property real radius: Math.min(width, height) / 2 - Theme.space24
    // Clockwise from the top.
    readonly property list<int> pillars: [2, 1, 0]
    readonly property list<string> names: [qsTr("CHARACTER"), qsTr("PHYSICAL"), qsTr("BRAIN")]

    component Wedge: Shape {
        id: wedge

        property color color
        property real radius
        property int position

        anchors.fill: parent

        ShapePath {
            fillColor: wedge.color
            joinStyle: ShapePath.RoundJoin
            startX: wedge.width / 2
            startY: wedge.height / 2
            strokeColor: Theme.surface
            strokeWidth: Theme.borderThick

            PathAngleArc {
                centerX: wedge.width / 2
                centerY: wedge.height / 2
                moveToStart: false
                radiusX: wedge.radius
                radiusY: wedge.radius
                startAngle: -150 + 40 * wedge.position
                sweepAngle: 40
            }
            PathLine { x: wedge.width / 2; y: wedge.height / 2 }
        }
    }

    anchors.fill: parent
    slices: wheel

    Accessible.name: qsTr("Chart of the scores by pillar")
    Accessible.role: Accessible.Chart

    Item {
        id: wheel

        anchors.fill: parent

        Repeater {
            model: 9

            ResultChartSlice {
                id: slice

                required property int index
                readonly property PillarLook look: PillarLook { pillar: root.pillars[Math.floor(slice.index / 3)] }

                anchors.fill: parent

                Wedge {
                    color: slice.look.soft
                    parent: tracks
                    position: slice.index
                    radius: root.radius
                }
                Wedge {
                    color: slice.look.fill
                    position: slice.index
                    radius: root.radius
                }
            }
        }
    }
    Item {
        id: tracks

        anchors.fill: parent
        z: -1
    }
    Repeater {
        model: 3

        TextOnCircleView {
            id: name

            required property int index
            readonly property PillarLook look: PillarLook { pillar: root.pillars[name.index] }

            anchors.fill: parent
            angularOffset: -90 + 120 * index
            arcDegrees: text.length * font.pixelSize * 45 / Math.max(1, radius)
            color: look.ink
            radius: root.radius + Theme.space8
            text: root.names[index]
        }
    }
    Rectangle {
        anchors.centerIn: parent
        color: Theme.surface
        height: width
        radius: width / 2
        width: Math.round(root.radius * 0.6)

        VRankShield {
            anchors.centerIn: parent
            color: Theme.brand
            size: Math.round(root.radius * 0.44)
        }
    }
}
