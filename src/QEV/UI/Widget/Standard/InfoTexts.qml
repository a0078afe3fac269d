import QtQuick
import Velmora.QEV

// The two texts of any `StandardInfoWidget`. What the widget does not set is the theme's.
VColumn {
    id: root

    required property StandardInfoWidget info

    spacing: Theme.space4

    VLabel {
        color: root.info.headerColor.valid ? root.info.headerColor : Theme.ink
        font.pixelSize: root.info.headerSize || Theme.fontSubtitle
        horizontalAlignment: root.info.alignment
        text: root.info.header
        variant: VLabel.Subtitle
        visible: text !== ""
    }

    VRichLabel {
        color: root.info.bodyColor.valid ? root.info.bodyColor : Theme.textSecondary
        font.pixelSize: root.info.bodySize || Theme.fontBody
        horizontalAlignment: root.info.alignment
        taggedText: root.info.body
        visible: taggedText !== ""
    }
}
