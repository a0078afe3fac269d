import QtQuick
import Velmora.QEV

PermissionDeniedDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        onDismissed: root.CloseDialogFromButton()

        DialogHeading {
            iconFill: Theme.warningSoft
            iconColor: Theme.warning
            iconName: "lock"
            text: root.message
            title: root.title
        }

        VButton {
            text: qsTr("OK")

            onClicked: root.OpenSettings()
        }
    }
}
