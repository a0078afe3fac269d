import QtQuick
import QtQuick.Layouts
import Velmora.QEV

AccessFamilyEntry {
    id: root

    kidInfoContainer: kids
    kidInfoPrefab: Component { KidAccessTextItemView {} }
    implicitHeight: card.implicitHeight

    ContentFadeInItem {}

    VCard {
        id: card

        spacing: Theme.space12
        width: root.width

        RowLayout {
            spacing: Theme.space12

            VIconBadge {
                name: "account"
            }

            VLabel {
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                text: root.emailText
                variant: VLabel.BodyStrong
                wrapMode: Text.NoWrap
            }

            VIconButton {
                enabled: root.revokeButtonInteractable
                fillColor: Theme.dangerSoft
                iconColor: Theme.danger
                iconName: "account-remove"
                text: qsTr("Revoke access of %1").arg(root.emailText)

                onClicked: root.OnRevoke()
            }
        }

        VDivider {}

        VColumn {
            id: kids

            spacing: Theme.space12
        }
    }
}
