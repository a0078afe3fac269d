import QtQuick
import Velmora.Common

NotificationDialog {
    id: root

    container: body
    defaultTemplate: AlertMessageWidgetView {}
    dialogShowHide: RevealShowHide { target: popup }
    tapBlocker: blocker
    z: 1

    VPopup {
        id: popup

        VColumn {
            id: body
        }
    }

    TapBlockerView {
        id: blocker

        duration: 2 * Theme.durationSlow / 1000
    }
}
