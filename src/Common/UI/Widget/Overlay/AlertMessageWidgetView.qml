import QtQuick
import Velmora.Common

AlertMessageWidget {
    id: root

    property alias dismissText: dismissButton.text
    property bool offersHelp: false

    implicitHeight: column.implicitHeight
    primarySelectable: dismissButton

    VColumn {
        id: column

        spacing: Theme.space8
        width: root.width

        VRichLabel {
            bottomPadding: Theme.space12
            horizontalAlignment: Text.AlignHCenter
            taggedText: root.messageText
        }

        VButton {
            id: dismissButton

            enabled: root.interactable
            text: qsTr("OK")

            onClicked: root.OnDismiss()
        }

        VButton {
            id: getHelpButton

            enabled: root.interactable
            text: qsTr("Get Help")
            variant: VButton.Ghost
            visible: root.offersHelp

            onClicked: root.helpPressed()
        }
    }
}
