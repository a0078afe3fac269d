import QtQuick
import Velmora.Common

// A sign-in that is kept while the backend cannot be reached: trying again needs no new code.
FocusScope {
    id: root

    signal tryAgain()
    signal signInWithAnotherAddress()

    onVisibleChanged: if (visible) forceActiveFocus()

    LoginPage {
        LoginBadge { name: "cloud-outline-off" }

        LoginHeading {
            text: qsTr("There was an issue communicating with the server. Please check your Internet connection and try again. If the problem persists, reach out to your center director for help.")
            title: qsTr("We couldn't\nreach Velmora")
        }

        VButton {
            focus: true
            size: VButton.Large
            text: qsTr("Try again")
            variant: VButton.Accent

            onClicked: root.tryAgain()
        }

        LoginLink {
            text: qsTr("Sign in with another address")

            onClicked: root.signInWithAnotherAddress()
        }
    }
}
