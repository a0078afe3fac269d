import QtQuick
import Velmora.Common

LoginWizardIncorrectEmail {
    id: root

    descriptionTextTemplate: qsTr("No account uses $email$. Check the spelling, or try the address you gave your center.")
    helpContactPrompt: qsTr("Still stuck? Write to us and we will look it up.")
    helpEmailSubject: qsTr("I forgot my sign-in e-mail")
    helpInstructions: qsTr("Use the address at which you get your center's receipts and class reminders. The front desk can also tell you which one is on file.")
    helpTitle: qsTr("Forgot your e-mail?")
    primarySelectable: retry

    LoginPage {
        LoginBadge { name: "account-search" }

        LoginHeading {
            text: root.descriptionText
            title: qsTr("We can't find\nthat address")
        }

        VButton {
            id: retry

            size: VButton.Large
            text: qsTr("Try again")
            variant: VButton.Light

            onClicked: root.Button_TryAgain()
        }

        LoginLink {
            text: qsTr("I forgot my e-mail")

            onClicked: root.Button_ForgotEmail()
        }
    }
}
