pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Velmora.QEV

// The road's origin is the middle of the top edge. It is drawn as travelled down to `filledDepth`.
PathCreator {
    id: root

    property real filledDepth

    component Ribbon: Shape {
        id: ribbon

        property color color
        property color lineColor

        x: root.width / 2

        ShapePath {
            fillColor: ribbon.color
            fillRule: ShapePath.WindingFill
            strokeWidth: -1

            PathPolyline { path: root.outline }
        }
        ShapePath {
            readonly property real dash: root.patternLength / strokeWidth / 2

            capStyle: ShapePath.FlatCap
            dashPattern: [dash, dash]
            fillColor: Theme.transparent
            strokeColor: ribbon.lineColor
            strokeStyle: ShapePath.DashLine
            strokeWidth: Theme.borderThick

            PathPolyline { path: root.centreLine }
        }
    }

    roadWidth: Theme.space24
    spacing: Theme.space4

    Ribbon {
        color: Theme.deselectedGrey
        lineColor: Theme.white
    }
    Item {
        clip: true
        height: root.filledDepth - y
        visible: root.filledDepth > 0
        width: root.width
        y: -Theme.artMedium

        Ribbon {
            color: Theme.brand
            lineColor: Theme.accent
            y: Theme.artMedium
        }
    }
}
