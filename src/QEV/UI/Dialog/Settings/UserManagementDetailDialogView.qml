import QtQuick
import Velmora.QEV

UserManagementDetailDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true
    kidEntryPrefab: Component { KidToggleEntryView {} }
    listContainer: list

    SettingsFrame {
        id: page

        VCard {
            spacing: Theme.space8

            DialogHeading {
                iconName: "account"
                title: root.txtEmail
            }

            VLabel {
                text: qsTr("Has access to")
                topPadding: Theme.space12
                variant: VLabel.Overline
            }

            VColumn {
                id: list

                spacing: 0
            }
        }

        VButton {
            busy: root.loading
            size: VButton.Large
            text: qsTr("Revoke Access")
            variant: VButton.Danger

            onClicked: root.OnRevoke()
        }
    }
}
