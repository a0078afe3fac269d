import QtQuick
import Velmora.Common

NetworkCommDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        Item {
            implicitHeight: spinner.height

            VSpinner {
                id: spinner

                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        VLabel {
            horizontalAlignment: Text.AlignHCenter
            text: root.messageText
            variant: VLabel.Subtitle
        }
    }
}
