import QtQuick
import Velmora.QEV

ConstantRotate {
    id: root

    implicitHeight: childrenRect.height
    implicitWidth: childrenRect.width
    rotationSpeed: 360 * 1000 / Theme.durationSpin

    transform: Rotation {
        angle: root.angle
        axis: root.rotationAxis
        origin.x: root.width / 2
        origin.y: root.height / 2
    }
}
