import QtQuick
import Velmora.QEV

AccountsDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true

    SettingsFrame {
        id: page

        VCard {
            spacing: Theme.space4

            VLabel {
                text: qsTr("Signed in as")
                variant: VLabel.Overline
            }

            VLabel {
                text: root.emailText
                variant: VLabel.Subtitle
            }
        }

        VCard {
            spacing: Theme.space12
            visible: root.ctnMembership

            DialogHeading {
                iconName: "credit-card"
                text: qsTr("Change your plan, pause it or update your payment details on our website.")
                title: qsTr("Membership")
            }

            VButton {
                enabled: root.btnMembership
                iconName: "open-in-new"
                text: qsTr("Manage Membership")

                onClicked: root.Btn_ManageMembership()
            }
        }
    }
}
