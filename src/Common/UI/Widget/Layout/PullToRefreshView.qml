import QtQuick
import Velmora.Common

// Set `scrollRect` and handle `onPull`.
PullToRefresh {
    scrollAnchorResetSpeed: Theme.secondsSlow
    triggerDistance: Theme.pullDistance

    refreshIconPrefab: VIconBadge {
        color: Theme.brand
        iconColor: Theme.white
        name: "refresh"
        x: parent ? (parent.width - width) / 2 : 0
        y: Theme.space16

        Accessible.name: qsTr("Release to refresh")
        Accessible.role: Accessible.StaticText

        VAnimation on rotation {
            from: -180
            to: 0
        }

        VAnimation on scale {
            duration: Theme.durationFast
            from: 0
            to: 1
        }
    }
}
