import QtQuick
import Velmora.Common

GlassPane {
    id: root

    anchors.fill: parent
    glass: blocker
    glassRect: root
    highlightRoot: tooltips
    toastRoot: toasts

    VScrim {
        id: blocker

        anchors.fill: parent
        color: Theme.transparent
        visible: false
    }

    Item {
        id: tooltips

        anchors.fill: parent
    }

    Item {
        id: toasts

        anchors.bottomMargin: Theme.bottomBarHeight
        anchors.fill: parent
    }
}
