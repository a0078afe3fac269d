import QtQuick
import Velmora.Common

LoginWizardSendEmail {
    id: root

    emailSentTextTemplate: qsTr("We sent a six-digit code to $email$.")
    loader: progress
    primarySelectable: next
    sendingLayoutCv: sending
    sentLayoutCv: sent
    timeLimitTextTemplate: qsTr("It is valid for $time$.")

    LoginPage {
        LoginProgress { id: progress }

        Item {
            height: sent.height

            LoginHeading {
                id: sending

                text: qsTr("This only takes a moment.")
                title: qsTr("Sending\nyour code")
                width: parent.width
            }

            VColumn {
                id: sent

                spacing: Theme.space16
                width: parent.width

                LoginHeading {
                    text: root.emailSentText + " " + root.timeLimitText
                    title: qsTr("Check\nyour inbox")
                }

                VButton {
                    id: next

                    size: VButton.Large
                    text: qsTr("Continue")
                    variant: VButton.Accent

                    onClicked: root.Button_Continue()
                }

                LoginLink {
                    text: qsTr("I didn't get a code")

                    onClicked: root.Button_OtpNotReceived()
                }
            }
        }
    }
}
