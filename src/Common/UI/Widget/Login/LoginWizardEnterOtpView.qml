import QtQuick
import Velmora.Common

LoginWizardEnterOtp {
    id: root

    helpActionButtonMessage: qsTr("Send a new code")
    helpContactPrompt: qsTr("Still stuck? Write to us and we will help.")
    helpEmailSubject: qsTr("My sign-in code does not work")
    helpInstructions: qsTr("A code works only once, and only the newest one counts. Ask for a new code and use the latest e-mail from us.")
    helpTitle: qsTr("Code not working?")
    primarySelectable: code
    resendOtpTextInvalidTemplate: qsTr("It may be mistyped or expired. Try again, or have a new one sent to $email$.")
    resendOtpTextNormalTemplate: qsTr("Type the six digits we sent to $email$.")
    timeLimitTextTemplate: qsTr("The code is valid for $time$.")

    onOtpInputCleared: code.clear()

    LoginPage {
        LoginBadge { name: root.invalidLayout ? "key-remove" : "key-variant" }

        LoginHeading {
            news: root.invalidLayout ? qsTr("That code didn't work. %1").arg(root.resendOtpTextInvalid) : ""
            text: root.invalidLayout ? root.resendOtpTextInvalid : root.resendOtpTextNormal + " " + root.timeLimitText
            title: root.invalidLayout ? qsTr("That code\ndidn't work") : qsTr("Enter\nyour code")
        }

        CodeInput {
            id: code

            maximumLength: root.characterLimit

            Accessible.name: qsTr("Code")

            onTextChanged: root.OnOtpInputFilled(text)
        }

        VColumn {
            spacing: 0
            topPadding: Theme.space8

            VButton {
                iconName: "refresh"
                text: qsTr("Resend code")
                textColor: root.invalidLayout ? Theme.ink : Theme.textOnDark
                variant: root.invalidLayout ? VButton.Light : VButton.Outline

                onClicked: root.Button_ResendOtp()
            }

            Item { height: Theme.space8 }

            LoginLink {
                text: qsTr("I didn't get a code")
                visible: !root.invalidLayout

                onClicked: root.Button_OtpNotReceived()
            }

            LoginLink {
                text: qsTr("My code doesn't work")
                visible: root.invalidLayout

                onClicked: root.Button_OtpNotWorking()
            }

            LoginLink {
                text: qsTr("Use another e-mail")

                onClicked: root.Button_ChangeEmail()
            }
        }
    }
}
