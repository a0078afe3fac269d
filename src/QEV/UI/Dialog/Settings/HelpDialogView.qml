import QtQuick
import Velmora.QEV

HelpDialog {
    id: root

    btnFeedback: feedback
    btnSupportTicket: ticket
    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true

    SettingsFrame {
        id: page

        VCard {
            spacing: Theme.space12

            DialogHeading {
                iconName: "help-circle"
                text: qsTr("Tell our support team what is not working.")
                title: qsTr("Need a hand?")
            }

            DisableButtonView {
                id: ticket

                text: qsTr("Submit a Ticket")

                onClicked: root.Btn_SupportTicket()
            }
        }

        VCard {
            spacing: Theme.space12

            DialogHeading {
                iconName: "message-text"
                text: qsTr("We would love to hear how the app could be better.")
                title: qsTr("Have an idea?")
            }

            DisableButtonView {
                id: feedback

                text: qsTr("Send Feedback")

                onClicked: root.Btn_Feedback()
            }
        }
    }
}
