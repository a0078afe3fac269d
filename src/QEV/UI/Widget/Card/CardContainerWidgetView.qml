import QtQuick
import Velmora.QEV

// A card's surface: the edge-to-edge `cover`, the header row, and then its children in a padded column.
CardContainerWidget {
    id: root

    default property alias content: body.data
    property alias cover: cover.data
    // Sits at the end of the header row.
    property alias action: action.data
    property alias color: card.color
    property alias spacing: body.spacing
    // The accessible name of a tap on the card. Without one the card does not look tappable.
    property string tapName

    anchors.fill: parent
    implicitHeight: card.implicitHeight

    VCard {
        id: card

        anchors.fill: parent
        padding: 0
        spacing: 0
        tapName: root.cardButtonActive ? root.tapName : ""

        onClicked: root.cardButtonClicked()

        VColumn { id: cover }

        VColumn {
            id: body

            padding: Theme.cardPadding
            spacing: Theme.space8

            Item {
                implicitHeight: Math.max(title.implicitHeight, icon.height)
                visible: root.headerTitle !== ""

                VIcon {
                    id: icon

                    color: Theme.brand
                    name: root.headerIcon
                }

                VLabel {
                    id: title

                    anchors.verticalCenter: parent.verticalCenter
                    text: root.headerTitle
                    variant: VLabel.Subtitle
                    width: action.x - x
                    x: root.headerIcon === "" ? 0 : icon.width + Theme.space8
                }

                Row {
                    id: action

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
