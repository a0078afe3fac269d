import QtQuick
import Velmora.QEV

AccountsDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true

    VPage {
        id: page

        hasBottomBar: false

        VScrollView {
            anchors.fill: parent

            VCard {
                spacing: Theme.space12

                IconHeading {
                    iconName: "email"
                    text: qsTr("Signed in as")
                }

                VLabel {
                    text: root.emailText
                }
            }

            VCard {
                spacing: Theme.space12
                visible: root.membershipShown

                IconHeading {
                    iconName: "credit-card"
                    text: qsTr("Membership")
                }

                VLabel {
                    color: Theme.textSecondary
                    text: qsTr("Change your plan, update how you pay or see past invoices on the membership site.")
                }

                VButton {
                    enabled: root.manageMembershipUrl !== ""
                    iconName: "open-in-new"
                    text: qsTr("Manage Membership")

                    onClicked: root.Btn_ManageMembership()
                }
            }
        }
    }
}
