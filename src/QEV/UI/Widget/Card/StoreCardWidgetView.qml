import QtQuick
import Velmora.QEV

StoreCardWidget {
    id: root

    cardBase: frame
    implicitHeight: frame.implicitHeight
    smoothDynamicImage: picture

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        spacing: Theme.space12

        cover: SmoothDynamicImageView {
            id: picture

            placeholderColor: Theme.brandSoft
            placeholderIcon: "shopping"
            topRadius: Theme.radiusCard

            VTag {
                text: root.txtTagText
                tone: VTag.Accent
                visible: root.ctnTag
                width: Math.min(implicitWidth, picture.width - 2 * x)
                x: Theme.space12
                y: Theme.space12
            }
        }

        VColumn {
            spacing: Theme.space4

            VLabel {
                text: root.txtCardTitle || qsTr("Shop Velmora")
                variant: VLabel.Subtitle
            }

            VLabel {
                text: root.txtMessageHeading
                visible: root.ctnBodyText
            }

            VLabel {
                text: root.txtMessageBody
                variant: VLabel.Caption
                visible: root.ctnBodyText && text !== ""
            }
        }

        VButton {
            enabled: root.openStoreButton
            text: root.txtButtonText || qsTr("Visit the shop")
            variant: VButton.Secondary

            onClicked: root.OnStoreButton()
        }
    }
}
