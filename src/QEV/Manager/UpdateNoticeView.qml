import QtQuick
import Velmora.QEV

AlertMessageWidget {
    id: root

    // Whether the app quits when the notice closes.
    property bool mandatory: false

    implicitHeight: column.implicitHeight
    primarySelectable: download

    AppUpdateUtils {
        id: update

        onAnswered: root.OnDismiss()
    }

    VColumn {
        id: column

        spacing: Theme.space8
        width: root.width

        VLabel {
            bottomPadding: Theme.space12
            horizontalAlignment: Text.AlignHCenter
            text: root.messageText
        }

        VButton {
            id: download

            enabled: root.interactable
            text: qsTr("Update")

            onClicked: update.GoToDownload()
        }

        VButton {
            enabled: root.interactable
            text: root.mandatory ? qsTr("Close the app") : qsTr("Not now")
            variant: VButton.Ghost

            onClicked: update.DismissUpdate()
        }
    }
}
