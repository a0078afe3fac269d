import QtQuick
import Velmora.Common

// A dark bubble sized to its text, which wraps at `maxTextWidth`.
Rectangle {
    property alias text: label.text
    property real maxTextWidth
    property real paddingHor
    property real paddingVert

    color: Theme.surfaceDark
    implicitHeight: label.height + 2 * paddingVert
    implicitWidth: label.width + 2 * paddingHor
    radius: Theme.radiusInput

    VLabel {
        id: label

        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        inverted: true
        lineHeight: Theme.lineHeightTight
        width: Math.min(parent.maxTextWidth, Math.ceil(implicitWidth))
    }
}
