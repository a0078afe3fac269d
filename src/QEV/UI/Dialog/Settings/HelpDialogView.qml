import QtQuick
import Velmora.QEV

HelpDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true
    btnFeedback: feedback
    btnSupportTicket: ticket

    VPage {
        id: page

        hasBottomBar: false

        VScrollView {
            anchors.fill: parent

            VCard {
                spacing: Theme.space12

                IconHeading {
                    iconName: "help-circle"
                    text: qsTr("Something not working?")
                }

                VLabel {
                    color: Theme.textSecondary
                    text: qsTr("Tell us what happened and our support team will get back to you.")
                }

                DisableButtonView {
                    id: ticket

                    text: qsTr("Contact Support")

                    onClicked: root.Btn_SupportTicket()
                }
            }

            VCard {
                spacing: Theme.space12

                IconHeading {
                    iconName: "message-text"
                    text: qsTr("Have an idea?")
                }

                VLabel {
                    color: Theme.textSecondary
                    text: qsTr("We would love to hear what would make the app better for your family.")
                }

                DisableButtonView {
                    id: feedback

                    text: qsTr("Send Feedback")

                    onClicked: root.Btn_Feedback()
                }
            }
        }
    }
}
