import QtQuick
import Velmora.QEV

UserManagementDetailDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true
    kidEntryPrefab: Component { KidToggleEntryView { readOnly: true } }
    listContainer: kids

    VPage {
        id: page

        hasBottomBar: false

        VScrollView {
            anchors.fill: parent

            VCard {
                spacing: Theme.space12

                IconHeading {
                    iconName: "account"
                    text: root.txtEmail
                }

                VDivider {}

                VLabel {
                    text: qsTr("Has access to")
                    variant: VLabel.Overline
                }

                VColumn {
                    id: kids

                    spacing: 0
                }
            }

            VButton {
                busy: root.loading
                text: qsTr("Revoke Access")
                variant: VButton.Danger

                onClicked: root.OnRevoke()
            }

            VLabel {
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("This removes their access to all of your kids.")
                variant: VLabel.Caption
            }
        }
    }
}
