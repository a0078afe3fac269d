pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.QEV

AssessmentResultsScreen {
    id: root

    barColors: [Theme.mental, Theme.physical, Theme.character]
    barPrefab: Component { ProgressBarView {} }
    chartContainer: chart
    contentFadeIn: ContentFadeInView {
        activateOnStart: false
        contentContainer: content
    }
    feedContainer: pager
    focusBarFeeds: [mental, physical, character]
    headerTitle: qsTr("Results")
    loader: spinner
    resultChartPrefab: Component { ResultChartView {} }
    showHide: ScreenFade { canvasGroup: root }
    tabSelector: tabs

    VPage {
        Item {
            id: content

            anchors.fill: parent
            visible: root.contentShown

            RoundedImage {
                id: top

                bottomLeftRadius: Theme.radiusSheet
                bottomRightRadius: Theme.radiusSheet
                color: Theme.surface
                height: tabs.y + tabs.height + Theme.space16
                width: parent.width

                ContentFadeInItem {}
                Item {
                    id: chart

                    height: Math.round(content.height * 0.37)
                    width: parent.width
                }
                TabSelectorView {
                    id: tabs

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Theme.columnWidth(parent.width)
                    y: chart.height

                    TabButtonView {
                        text: qsTr("Brain")

                        onSelectedEvent: pager.GoToFeedByIndex(0)
                    }
                    TabButtonView {
                        text: qsTr("Physical")

                        onSelectedEvent: pager.GoToFeedByIndex(1)
                    }
                    TabButtonView {
                        text: qsTr("Character")

                        onSelectedEvent: pager.GoToFeedByIndex(2)
                    }
                }
            }
            SwipableContentFeedContainerView {
                id: pager

                anchors.bottom: actions.top
                anchors.top: top.bottom
                width: parent.width

                onSwipeStartedIndex: index => tabs.SelectTabWithoutNotify(index)

                SwipableContentFeedView { id: mental }
                SwipableContentFeedView { id: physical }
                SwipableContentFeedView { id: character }
            }
            RowLayout {
                id: actions

                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.space12
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.space8
                width: Theme.columnWidth(parent.width)

                VButton {
                    text: qsTr("Retake")
                    variant: VButton.Secondary

                    Layout.fillWidth: true

                    onClicked: root.OnRetakeAssessment()
                }
                VButton {
                    text: qsTr("Back to Home")

                    Layout.fillWidth: true

                    onClicked: root.OnBackToHome()
                }
            }
        }
        VEmptyState {
            actionText: qsTr("Try Again")
            anchors.fill: parent
            error: true
            text: qsTr("Check your connection and try again.")
            title: qsTr("We couldn't load the results")
            visible: root.errorShown

            onActionClicked: root.OnTryAgain()
        }
        LoaderWidgetView {
            id: spinner

            anchors.centerIn: parent
        }
    }
}
