import QtQuick
import Velmora.Common

ExitAppDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        onDismissed: root.Button_Cancel()

        DialogHeading {
            iconName: "exit-to-app"
            text: qsTr("You will stay signed in.")
            title: qsTr("Close the app?")
        }

        VButton {
            text: qsTr("Close App")

            onClicked: root.Button_Ok()
        }

        VButton {
            text: qsTr("Cancel")
            variant: VButton.Ghost

            onClicked: root.Button_Cancel()
        }
    }
}
