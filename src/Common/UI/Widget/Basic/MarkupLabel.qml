import QtQuick
import Velmora.Common

// A label for text typed in the light markup of `MarkupProcessor`.
VRichLabel {
    property string markup
    // Off, `markup` is shown as the tagged text that it is.
    property bool processMarkup: true

    taggedText: processMarkup ? processor.Convert(markup) : markup

    MarkupProcessor {
        id: processor

        enabled: false
    }
}
