import QtQuick
import Velmora.QEV

GlofoxRedirectAlertWidget {
    id: root

    implicitHeight: column.implicitHeight
    primarySelectable: root.canDownload ? download : dismiss

    VColumn {
        id: column

        spacing: Theme.space8
        width: root.width

        DialogHeading {
            iconName: "cellphone-android"
            title: qsTr("We have a new app")
        }

        VRichLabel {
            bottomPadding: Theme.space12
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            taggedText: root.messageText
        }

        VButton {
            id: download

            enabled: root.interactable
            text: qsTr("Get Velmora Member")
            visible: root.canDownload

            onClicked: root.OnDownload()
        }

        VButton {
            id: dismiss

            enabled: root.interactable
            text: qsTr("Close")
            variant: VButton.Ghost

            onClicked: root.OnDismiss(true)
        }
    }
}
