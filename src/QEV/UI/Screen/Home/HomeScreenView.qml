pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

HomeScreen {
    id: root

    cardPrefabMap: CardPrefabMapView {}
    cardsRoot: cards
    contentFadeIn: fadeIn
    feedScrollView: feedScrollView
    glofoxAlertPrefab: Component { GlofoxRedirectAlertWidgetView {} }
    loaderWidget: loader
    showHide: ScreenFade { canvasGroup: root }

    ContentFadeInView {
        id: fadeIn

        activateOnStart: false
        contentContainer: cards
    }

    PullToRefreshView {
        scrollRect: feedScrollView

        onPull: root.OnPullToRefresh()
    }

    VPage {
        VScrollView {
            id: feedScrollView

            anchors.fill: parent
            visible: !root.isLoading

            VColumn { id: cards }

            VEmptyState {
                actionText: root.loadFailed ? qsTr("Try Again") : ""
                error: root.loadFailed
                height: Math.max(implicitHeight, feedScrollView.height - Theme.space64)
                iconName: root.loadFailed ? "cloud-outline-off" : "home"
                text: root.loadFailed ? qsTr("Check your connection and try again.") : qsTr("News from class will show up here.")
                title: root.loadFailed ? qsTr("We couldn't load your feed") : qsTr("All caught up")
                visible: root.isEmpty

                onActionClicked: root.OnPullToRefresh()
            }
        }

        LoaderWidgetView {
            id: loader

            anchors.centerIn: parent
        }
    }
}
