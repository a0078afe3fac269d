import QtQuick
import Velmora.Common

FirebaseInitializationErrorDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        DialogHeading {
            iconName: "wifi-off"
            text: qsTr("Please check your Internet connection and try again.")
            title: qsTr("We couldn't get started")
        }

        VButton {
            text: qsTr("Try Again")

            onClicked: root.RetryInitialization()
        }
    }
}
