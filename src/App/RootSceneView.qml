import QtQuick
import Velmora.App

// The layers of the app, from back to front. In a wide window the screens stay a centred column.
Rectangle {
    anchors.fill: parent
    color: Theme.hairline

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        clip: width < parent.width
        color: Theme.canvas
        height: parent.height
        width: Math.min(parent.width, Theme.maxContentWidth)

        Item {
            anchors.fill: parent
            objectName: "ScreenParent"
        }

        Item {
            id: pages

            anchors.fill: parent
        }

        NavLayerView {}
    }

    Item {
        id: dialogs

        anchors.fill: parent
    }

    GlassPaneView {
        id: pane
    }

    CrashReportClient {
        objectName: "Backtrace"
    }

    StatusBarAdjustment {}

    Managers {
        dialogRoot: dialogs
        glassPane: pane
        pageRoot: pages
    }
}
