import QtQuick
import Velmora.Common

TextTooltipWidget {
    id: root

    backgroundRect: bubble
    implicitHeight: bubble.height
    implicitWidth: bubble.width
    maxWidth: Theme.artHuge + Theme.space48
    paddingHor: Theme.space16
    paddingVert: Theme.space8

    TextBubble {
        id: bubble

        maxTextWidth: root.maxWidth
        paddingHor: root.paddingHor
        paddingVert: root.paddingVert
        text: root.contentsLabel

        Accessible.name: Labels.ToAccessibleName(text)
        Accessible.role: Accessible.ToolTip
    }
}
