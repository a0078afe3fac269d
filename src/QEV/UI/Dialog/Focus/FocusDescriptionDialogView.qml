import QtQuick
import Velmora.QEV

FocusDescriptionDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        onDismissed: root.CloseDialogFromButton()

        DialogHeading {
            iconName: "lightbulb"
            text: root.messageText
            title: root.titleText
        }

        VButton {
            text: qsTr("Got it")

            onClicked: root.CloseDialogFromButton()
        }
    }
}
