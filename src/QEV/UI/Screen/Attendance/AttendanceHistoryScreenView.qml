pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

AttendanceHistoryScreen {
    id: root

    entryPrefab: Component { AttendanceHistoryChildEntryView {} }
    fadeInScript: fadeIn
    listContainer: list
    scrollRect: scroll
    showHide: ScreenFade { canvasGroup: root }

    yearHeaderListItem: Component {
        VLabel {
            bottomPadding: Theme.space4
            leftPadding: Theme.space4
            topPadding: Theme.space8
            variant: VLabel.Title

            ContentFadeInItem {}
        }
    }

    ContentFadeInView {
        id: fadeIn

        activateOnStart: false
    }

    VPage {
        hasBottomBar: false

        VScrollView {
            id: scroll

            anchors.fill: parent
            spacing: Theme.space16
            visible: !root.isEmpty

            VColumn {
                id: list

                spacing: Theme.space8
            }

            VButton {
                id: loadMoreBtn

                enabled: root.canLoadMore
                text: qsTr("Load More")
                variant: VButton.Secondary

                onClicked: root.LoadMoreHistoryItems()
            }
        }

        VEmptyState {
            anchors.fill: parent
            iconName: "calendar-blank"
            text: qsTr("Every class will be listed here, starting with the very first.")
            title: qsTr("No classes yet")
            visible: root.isEmpty
        }
    }
}
