pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

// The circle's centre is the item's centre; `radius` is that of the first line's baseline.
TextOnCircle {
    id: root

    property color color: Theme.ink

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontCaption
    font.weight: Font.Bold

    Accessible.name: text
    Accessible.role: Accessible.StaticText

    Repeater {
        model: root.glyphs

        Text {
            id: glyph

            required property var modelData

            color: root.color
            font: root.font
            text: modelData.text
            textFormat: Text.PlainText
            x: root.width / 2
            y: root.height / 2

            transform: [
                Translate { x: -glyph.width / 2; y: -glyph.baselineOffset },
                Matrix4x4 { matrix: glyph.modelData.matrix }
            ]
        }
    }
}
