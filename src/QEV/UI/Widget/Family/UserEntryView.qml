import QtQuick
import Velmora.QEV

UserEntry {
    id: root

    implicitHeight: card.implicitHeight
    kidInfoContainer: kids
    kidInfoPrefab: Component { KidAccessTextItemView {} }

    ContentFadeInItem { canvasGroup: root }

    VCard {
        id: card

        spacing: Theme.space12
        width: root.width
        tapName: root.emailText

        onClicked: root.Btn_Selected()

        IconHeading {
            iconName: "account"
            text: root.emailText
            trailingSpace: chevron.width

            VIcon {
                id: chevron

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.iconMuted
                name: "chevron-right"
            }
        }

        VDivider {}

        VColumn {
            id: kids

            spacing: Theme.space12
        }
    }
}
