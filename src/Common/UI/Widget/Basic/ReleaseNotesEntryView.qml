import QtQuick
import Velmora.Common

ReleaseNotesEntry {
    id: root

    property alias color: card.color

    implicitHeight: card.implicitHeight

    VCard {
        id: card

        color: Theme.canvas
        spacing: Theme.space4
        width: root.width

        VLabel {
            text: root.versionText
            variant: VLabel.Subtitle
        }

        VRichLabel {
            taggedText: root.messageText
        }
    }
}
