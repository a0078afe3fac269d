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

        DialogHeading {
            bottomPadding: Theme.space16
            iconName: "download"
            text: root.messageText
            title: root.mandatory ? qsTr("Update required") : qsTr("Update available")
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
