import QtQuick
import Velmora.Common

// The title of a sign-in step and the sentence under it.
VColumn {
    id: root

    property string title
    property string text
    // What a screen reader is told as it appears, such as an error that the title now shows.
    property alias news: announcement.text

    bottomPadding: Theme.space16
    topPadding: Theme.space8

    VLabel {
        font.pixelSize: root.width > Theme.maxPopupWidth - Theme.space64 ? Theme.fontHero : Theme.fontDisplay
        inverted: true
        text: root.title
        variant: VLabel.Hero

        VAnnouncement { id: announcement }
    }

    VLabel {
        color: Theme.textOnDarkSecondary
        font.pixelSize: Theme.fontSubtitle
        text: root.text
        visible: text !== ""
    }
}
