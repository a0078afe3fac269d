import QtQuick
import Velmora.Common

// The keyboard focus ring around its parent: two tones, so that it shows on any background.
Rectangle {
    property real innerRadius: 0

    anchors.fill: parent
    anchors.margins: -2 * Theme.borderThick
    border.color: Theme.brand
    border.width: Theme.borderThick
    color: Theme.transparent
    radius: innerRadius - anchors.margins

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.borderThick
        border.color: Theme.white
        border.width: Theme.borderThick
        color: Theme.transparent
        radius: parent.radius - Theme.borderThick
    }
}
