import QtQuick
import Velmora.Common

GetHelpDialog {
    id: root

    actionButtonText: qsTr("Try Again")
    defaultSupportSubject: qsTr("Help with the Velmora app")
    dialogShowHide: RevealShowHide { target: popup }
    helpButtonText: qsTr("Contact Support")
    primarySelectable: actionButton

    VPopup {
        id: popup

        onDismissed: root.Button_Cancel()

        DialogHeading {
            iconName: "help-circle"
            text: root.instructionsText
            title: root.titleText
        }

        VButton {
            id: actionButton

            text: root.actionButtonText

            onClicked: root.Button_Action()
        }

        VLabel {
            horizontalAlignment: Text.AlignHCenter
            text: root.helpPromptText
            topPadding: Theme.space8
            variant: VLabel.Caption
            visible: text !== ""
        }

        VButton {
            text: root.helpButtonText
            variant: VButton.Secondary

            onClicked: root.Button_GetHelp()
        }

        VButton {
            text: qsTr("Cancel")
            variant: VButton.Ghost

            onClicked: root.Button_Cancel()
        }
    }
}
