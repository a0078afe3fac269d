pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora.QEV

FocusScreen {
    id: root

    readonly property real margin: (width - Theme.columnWidth(width)) / 2
    readonly property color headerInk: Qt.darker(primaryColor, 2.4)

    activityWidgetPrefab: Component { FocusActivityWidgetView {} }
    avatarImage: avatar
    contentCanvas: canvas
    feedContainer: pager
    loader: loading
    noFocusMessage: qsTr("Check back soon for next month's focus.")
    noFocusTitle: qsTr("No Focus Content Available")
    pageScroll: scroll
    pillarWidget: pillar
    pipSelector: pips
    showHide: ScreenFade { canvasGroup: root }
    weekSwipe: swipe

    VPage {
        id: page

        Item {
            id: canvas

            anchors.fill: parent
            enabled: !root.isStale
            visible: !loading.isLoading

            Rectangle {
                anchors.bottom: parent.top
                color: root.secondaryColor
                height: page.body.y
                visible: scroll.visible
                width: parent.width
            }

            AutoCompletingScrollRectView {
                id: scroll

                anchors.fill: parent
                visible: !root.noFocusData

                onValueChanged: position => root.OnPageScrollValueChanged(position)

                RoundedImage {
                    bottomLeftRadius: Theme.radiusSheet
                    bottomRightRadius: Theme.radiusSheet
                    color: root.secondaryColor
                    height: details.height + weeks.height

                    VColumn {
                        id: details

                        bottomPadding: Theme.space12
                        opacity: root.headerExpansion
                        scale: Math.max(0.5, root.headerExpansion)
                        spacing: Theme.space4
                        transformOrigin: Item.BottomLeft
                        width: Theme.columnWidth(root.width)
                        x: root.margin

                        RowLayout {
                            spacing: Theme.space8

                            VLabel {
                                color: root.headerInk
                                text: root.programSelectorShown || root.programName === ""
                                      ? root.monthText : Labels.Isolate(root.monthText) + " · " + Labels.Isolate(root.programName)
                                variant: VLabel.Overline

                                Layout.fillWidth: true
                            }

                            VButton {
                                iconName: "chevron-down"
                                size: VButton.Small
                                text: root.programName
                                variant: VButton.Light
                                visible: root.programSelectorShown

                                Accessible.description: qsTr("Choose a program")
                                Layout.maximumWidth: details.width / 2

                                onClicked: root.FocusSelectorDialog()
                            }
                        }

                        VLabel {
                            maximumLineCount: 3
                            text: root.titleText
                            variant: VLabel.Display
                        }

                        VLabel {
                            maximumLineCount: 5
                            text: root.goalText
                        }
                    }

                    Item {
                        id: weeks

                        height: pips.y + pips.height
                        width: details.width
                        x: root.margin
                        y: details.height

                        RowLayout {
                            height: Theme.tagHeight
                            width: parent.width

                            VLabel {
                                color: root.headerInk
                                maximumLineCount: 1
                                text: root.weekLabels[pips.curIndex] ?? ""
                                variant: VLabel.BodyStrong

                                Accessible.ignored: true
                                Layout.fillWidth: true
                            }

                            PillarTagWidgetView { id: pillar }
                        }

                        SelectableItemSelectorView {
                            id: pips

                            stretch: true
                            width: parent.width
                            y: Theme.space20

                            itemPrefab: Component {
                                SelectableBarView {
                                    color: selected ? root.headerInk
                                                    : itemIndex < root.currentWeekIndex ? root.primaryColor : Theme.white
                                    offAlpha: 1
                                }
                            }

                            onPipSelected: index => pager.GoToFeedByIndex(index)
                        }
                    }
                }

                SwipeView {
                    id: swipe

                    height: scroll.height - weeks.height

                    SwipableContentFeedContainerView {
                        id: pager

                        anchors.fill: parent
                        parentScroll: scroll

                        onScrollTopout: root.OnFeedContentScrollTopOut()
                        onSwipeStartedIndex: index => pips.SelectItemWithoutNotify(index)
                    }
                }
            }

            VEmptyState {
                anchors.fill: parent
                actionText: root.programSelectorShown ? qsTr("Choose a program") : ""
                iconName: "target"
                text: root.noFocusMessage
                title: root.noFocusTitle
                visible: root.noFocusData

                onActionClicked: root.FocusSelectorDialog()
            }
        }

        // Stands in for the header bar, which only shows when there is no focus.
        RowLayout {
            anchors.bottom: parent.top
            height: Theme.headerHeight
            spacing: 0
            visible: !root.noFocusData
            width: details.width + Theme.space4
            x: root.margin

            VLabel {
                id: focusText

                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontBody
                text: root.headerExpansion < 0.5 && !root.isStale ? root.titleText : qsTr("Milestone Focus")
                variant: VLabel.Title
                wrapMode: Text.NoWrap

                Layout.fillWidth: true
            }

            VIconButton {
                fillColor: Theme.white
                iconColor: root.primaryColor
                iconName: "map"
                text: qsTr("Roadmap")
                visible: root.isRoadmapEnabled

                onClicked: root.Btn_Roadmap()
            }

            VTapArea {
                radius: height / 2
                text: qsTr("Switch kid")

                // Heard after its name, so that a reader knows whose screen this is before switching.
                Accessible.description: avatar.kidName !== "" ? qsTr("%1 shown").arg(Labels.ToAccessibleName(avatar.kidName)) : ""

                onClicked: root.ProfileButton()

                AvatarImageView {
                    id: avatar

                    anchors.centerIn: parent
                }
            }
        }

        LoaderWidgetView {
            id: loading

            anchors.fill: parent
        }
    }
}
