import QtQuick
import Velmora.Common

OkCancelDialog {
    id: root

    background: popup
    cancelButtonText: qsTr("Cancel")
    dialogShowHide: RevealShowHide { target: popup }
    okButtonText: qsTr("OK")

    VPopup {
        id: popup

        DialogHeading {
            text: root.messageText
            title: root.titleText
        }

        VButton {
            text: root.okButtonText

            onClicked: root.Button_Ok()
        }

        VButton {
            text: root.cancelButtonText
            variant: VButton.Ghost
            visible: root.cancelButtonShown

            onClicked: root.Button_Cancel()
        }
    }
}
