import QtQuick
import Velmora.QEV

TrophyCaseScreen {
    id: root

    feedContainer: pager
    headerTitle: qsTr("Trophy Case")
    loader: spinner
    showHide: ScreenFade { canvasGroup: root }
    trophyContainer: showcase

    VPage {
        SwipableContentFeedContainerView {
            id: pager

            anchors.fill: parent

            SwipableContentFeedView {
                TrophyShowcaseContainerWidgetView {
                    id: showcase

                    onHomeClicked: root.GoHome()
                }
            }
        }
        LoaderWidgetView {
            id: spinner

            anchors.centerIn: parent
        }
    }
}
