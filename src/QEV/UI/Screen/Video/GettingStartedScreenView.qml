pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

GettingStartedScreen {
    id: root

    fadeIn: cascade
    headerTitle: qsTr("Getting Started")
    loader: loaderWidget
    screenContent: cards
    showHide: ScreenFade { canvasGroup: root }
    videoCardPrefab: Component { VideoCardWidgetView {} }

    ContentFadeInView {
        id: cascade

        activateOnStart: false
        contentContainer: cards
    }

    VPage {
        VScrollView {
            anchors.fill: parent

            VColumn { id: cards }
        }

        VEmptyState {
            anchors.fill: parent
            iconName: "video"
            text: qsTr("Check your connection, or come back a little later.")
            title: qsTr("No videos right now")
            visible: root.isEmpty
        }

        LoaderWidgetView {
            id: loaderWidget

            anchors.centerIn: parent
        }
    }
}
