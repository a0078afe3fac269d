pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

RoadmapScreen {
    id: root

    listContainer: tags
    loader: spinner
    mainScrollRect: scroll
    parallaxScrollRect: scenery
    pathCreator: road
    roadMapTagLeft: Component { RoadmapMonthlyTagView {} }
    roadMapTagRight: Component { RoadmapMonthlyTagView { mirrored: true } }
    roadmapYearTag: Component { RoadmapYearlyTagView {} }
    showHide: ScreenFade { canvasGroup: root }

    VPage {
        hasBottomBar: false

        VScrollView {
            id: scenery

            anchors.fill: parent
            scrollEnabled: false
            visible: root.listHeight > 0

            Repeater {
                model: 16

                Item {
                    id: strip

                    required property int index

                    height: Theme.artLarge

                    VIcon {
                        color: Theme.track
                        name: ["cloud", "soccer", "pine-tree", "star", "trophy"][strip.index % 5]
                        size: Theme.iconHuge
                        x: (strip.width - width) * (strip.index * 0.38 % 1)
                    }
                }
            }
        }
        VScrollView {
            id: scroll

            anchors.fill: parent
            bottomPadding: 0
            sidePadding: 0
            topPadding: 0

            onValueChanged: root.MoveParallaxBackground()

            Item {
                height: root.listHeight * road.scale

                // The road keeps its proportions, and shrinks as a whole in a narrow window.
                PathCreatorView {
                    id: road

                    anchors.horizontalCenter: parent.horizontalCenter
                    filledDepth: -root.fillRate
                    height: root.listHeight
                    scale: Math.min(1, scroll.width / width)
                    transformOrigin: Item.Top
                    width: root.horizontalSize + 2 * (root.tagOffset + Theme.space8)

                    Item {
                        id: tags

                        x: road.width / 2
                    }
                }
            }
        }
        VEmptyState {
            actionText: root.hasFailed ? qsTr("Try Again") : ""
            anchors.fill: parent
            error: root.hasFailed
            iconName: "road-variant"
            text: root.hasFailed ? qsTr("Check your connection and try again.")
                                 : qsTr("The months ahead appear here once your kid has joined a program.")
            title: root.hasFailed ? qsTr("We couldn't load the roadmap") : qsTr("No roadmap yet")
            visible: root.hasFailed || root.isEmpty

            onActionClicked: root.LoadRoadMap()
        }
        LoaderWidgetView {
            id: spinner

            anchors.centerIn: parent
        }
    }
}
