import QtQuick
import Velmora.Common

// A label for tagged text (<b>, <i>, <br>, bullets...). Set `taggedText`, never `text`.
VLabel {
    property string taggedText

    elide: Text.ElideNone
    text: Labels.ToRichText(taggedText, font.pixelSize)
    textFormat: Text.RichText

    Accessible.name: Labels.ToAccessibleName(Labels.ToPlainText(taggedText))
}
