import QtQuick
import Velmora.Common

// A tile: the picture, or an icon until there is one, above the label.
ImageTextButton {
    id: root

    property alias iconName: icon.name

    implicitHeight: card.implicitHeight
    implicitWidth: Theme.artLarge

    VCard {
        id: card

        anchors.fill: parent
        padding: 0
        spacing: 0
        tapName: root.text

        onClicked: root.clicked()

        RoundedImage {
            id: picture

            color: Theme.brandSoft
            height: Math.round(width / Theme.photoAspect)
            image: root.image
            topLeftRadius: Theme.radiusCard
            topRightRadius: Theme.radiusCard

            VIcon {
                id: icon

                anchors.centerIn: parent
                color: Theme.brand
                name: "image"
                size: Theme.iconLarge
                visible: !picture.hasImage
            }
        }

        VLabel {
            padding: Theme.space12
            text: root.text
            variant: VLabel.BodyStrong

            Accessible.ignored: true
        }
    }
}
