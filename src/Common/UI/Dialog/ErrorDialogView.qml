import QtQuick
import Velmora.Common

ErrorDialog {
    id: root

    container: body
    defaultTemplate: AlertMessageWidgetView {}
    dialogShowHide: RevealShowHide { target: popup }
    tapBlocker: blocker
    titleText: qsTr("Something went wrong")
    z: 1

    VPopup {
        id: popup

        DialogHeading {
            iconColor: Theme.danger
            iconFill: Theme.dangerSoft
            iconName: "alert-circle-outline"
            title: root.titleText
        }

        VColumn {
            id: body
        }
    }

    TapBlockerView {
        id: blocker

        duration: 2 * Theme.durationSlow / 1000
    }
}
