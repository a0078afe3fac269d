import QtQuick
import Velmora.Common

// The shield in a rank's `color`; `size` is its height.
Item {
    id: root

    property color color: Theme.mental
    property color rimColor: Theme.white
    property color markColor: color.hslLightness > 0.85 ? Theme.ink : Theme.white
    property real size: Theme.artSmall

    implicitHeight: size
    implicitWidth: Math.round(size * 0.82)

    TintedSvg {
        anchors.fill: parent
        color: root.rimColor
        source: "ShieldRim.svg"
    }

    TintedSvg {
        anchors.fill: parent
        color: root.color
        source: "ShieldFace.svg"
    }

    TintedSvg {
        anchors.fill: parent
        color: root.markColor
        source: "ShieldMark.svg"
    }
}
