import QtQuick
import Velmora.QEV

TimelineScreen {
    id: root

    fadeIn: cascade
    headerTitle: qsTr("Timeline")
    // Enough for a window twice as tall as a phone.
    loadedCardsCount: 8
    loader: loaderWidget
    showHide: ScreenFade { canvasGroup: root }
    timelineConfig: config
    timelineContentContainer: scroll.column
    timelineInfiniteScroll: list

    TimelineConfigView { id: config }

    InfiniteScroll {
        id: list

        scrollRect: scroll
    }

    ContentFadeInView {
        id: cascade

        activateOnStart: false
        contentContainer: scroll.column
    }

    PullToRefreshView {
        scrollRect: scroll

        onPull: root.OnPullToRefresh()
    }

    VPage {
        TimelineFilterView {
            id: timelineFilter

            timelineConfig: config
            width: parent.width
        }

        VScrollView {
            id: scroll

            anchors.fill: parent
            anchors.topMargin: timelineFilter.height
        }

        VEmptyState {
            actionText: root.loadFailed ? qsTr("Try Again") : qsTr("Back to Home")
            anchors.fill: scroll
            error: root.loadFailed
            iconName: root.loadFailed ? "cloud-outline-off" : "image-multiple"
            text: root.loadFailed ? qsTr("Check your connection and try again.") : qsTr("Photos, awards and milestones from class will show up here. Pull down to refresh.")
            title: root.loadFailed ? qsTr("We couldn't load the timeline") : qsTr("No moments yet")
            visible: root.noEntriesMessage || root.loadFailed

            onActionClicked: root.loadFailed ? root.OnPullToRefresh() : root.Button_BackToHome()
        }

        LoaderWidgetView {
            id: loaderWidget

            anchors.centerIn: parent
        }
    }
}
