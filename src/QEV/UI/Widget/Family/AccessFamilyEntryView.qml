import QtQuick
import Velmora.QEV

AccessFamilyEntry {
    id: root

    implicitHeight: card.implicitHeight
    kidInfoContainer: kids
    kidInfoPrefab: Component { KidAccessTextItemView {} }

    ContentFadeInItem { canvasGroup: root }

    VCard {
        id: card

        spacing: Theme.space12
        width: root.width

        IconHeading {
            iconName: "account"
            text: root.emailText
        }

        VDivider {}

        VColumn {
            id: kids

            spacing: Theme.space12
        }

        VButton {
            enabled: root.hasUserId
            fillColor: Theme.dangerSoft
            text: qsTr("Revoke Access")
            textColor: Theme.danger
            variant: VButton.Secondary
            Accessible.description: root.emailText

            onClicked: root.OnRevoke()
        }
    }
}
