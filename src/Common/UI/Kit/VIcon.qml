import QtQuick
import Velmora.Common

// A Material Design icon by name, such as "chevron-right". Decorative: its control carries the accessible name.
Item {
    id: root

    property string name
    property real size: Theme.iconMedium
    property color color: Theme.ink

    implicitHeight: size
    implicitWidth: size

    Text {
        anchors.centerIn: parent
        color: root.color
        font.family: Labels.iconFamily
        font.pixelSize: Math.max(1, root.size)
        text: Labels.IconGlyph(root.name)
        textFormat: Text.PlainText
    }
}
