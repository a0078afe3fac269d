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
            actionText: qsTr("Back to Home")
            anchors.fill: scroll
            iconName: "image-multiple"
            text: qsTr("Photos, awards and milestones from class will show up here. Pull down to refresh.")
            title: qsTr("No moments yet")
            visible: root.noEntriesMessage

            onActionClicked: root.Button_BackToHome()
        }

        LoaderWidgetView {
            id: loaderWidget

            anchors.centerIn: parent
        }
    }
}
