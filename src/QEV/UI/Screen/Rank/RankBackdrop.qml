import QtQuick
import QtQuick.Shapes
import Velmora.QEV

// A glow in `centerColor` at height `glowY`, fading into `edgeColor`.
Shape {
    id: root

    property color centerColor
    property color edgeColor
    property real glowY
    property real glowRadius: Theme.artHuge

    ShapePath {
        fillGradient: RadialGradient {
            centerRadius: root.glowRadius
            centerX: root.width / 2
            centerY: root.glowY
            focalX: centerX
            focalY: centerY

            GradientStop { color: root.centerColor; position: 0 }
            GradientStop { color: root.edgeColor; position: 1 }
        }
        strokeWidth: -1

        PathLine { x: root.width; y: 0 }
        PathLine { x: root.width; y: root.height }
        PathLine { x: 0; y: root.height }
        PathLine { x: 0; y: 0 }
    }
}
