import QtQuick
import Velmora.QEV

GlofoxRedirectAlertWidget {
    id: root

    androidUrl: "https://www.example.com/velmora-member/android"
    implicitHeight: column.implicitHeight
    iosUrl: "https://www.example.com/velmora-member/ios"
    primarySelectable: download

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

            onClicked: root.OnDownload()
        }

        VButton {
            enabled: root.interactable
            text: qsTr("Close")
            variant: VButton.Ghost

            onClicked: root.OnDismiss(true)
        }
    }
}
