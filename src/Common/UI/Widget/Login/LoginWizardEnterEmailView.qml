import QtQuick
import Velmora.Common

LoginWizardEnterEmail {
    id: root

    primarySelectable: email

    LoginPage {
        VLogo {
            size: Theme.artMedium - Theme.space16
            width: implicitWidth
        }

        LoginHeading {
            text: qsTr("Sign in with the e-mail address you gave your center. We will send you a code.")
            title: qsTr("Every class.\nEvery win.")
        }

        VInput {
            id: email

            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            inverted: true
            label: qsTr("E-mail")
            placeholderText: qsTr("you@example.com")

            onAccepted: root.Button_Continue()
            onTextChanged: root.OnEmailFieldUpdated(text)
        }

        VButton {
            enabled: root.canContinue
            fillColor: enabled ? Theme.accent : Theme.trackOnDark
            size: VButton.Large
            text: qsTr("Continue")
            textColor: enabled ? Theme.ink : Theme.textOnDark
            variant: VButton.Accent

            onClicked: root.Button_Continue()
        }
    }
}
