import QtQuick
import Velmora.QEV

VideoCardWidget {
    id: root

    implicitHeight: card.implicitHeight

    ContentFadeInItem {}

    VCard {
        id: card

        anchors.fill: parent
        padding: 0
        spacing: 0
        tapName: Labels.ToPlainText(root.titleText)

        onClicked: root.OnClick()

        VideoThumbnail {
            picture: root.thumbnailImage
            pictureOpacity: root.thumbnailAlpha

            VTag {
                iconName: "check"
                text: qsTr("Watched")
                tone: VTag.Success
                visible: root.viewCheckmark
                x: Theme.space12
                y: Theme.space12
            }
        }

        VRichLabel {
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Medium
            lineHeight: Theme.lineHeightTight
            padding: Theme.cardPadding
            taggedText: root.titleText

            Accessible.ignored: true
        }
    }
}
