import QtQuick
import QtQuick.Shapes
import Velmora.QEV

FocusCelebrationDialog {
    id: root

    avatar: kid
    badges: ["lightbulb", "run", "heart"]
    classReportWidget: classReport
    completionCard: completion
    dialogShowHide: PageSlide { drawerContent: page }
    fadeIn: fader
    feedContainer: pager
    homeworkReportWidget: homeworkReport
    itemSelector: pips
    pillarBadge: badge
    profile: portrait

    slideInWidget: LayoutContentSlideInWidget {
        layoutSequenceDelay: Theme.secondsNormal
        layoutStartingPadding: Theme.artLarge
        layouts: [firstPage.column]
    }

    ContentFadeInView {
        id: fader

        activateOnStart: false
        contentContainer: page
    }

    VPage {
        id: page

        hasBottomBar: false
        headerColor: root.pillarColor

        VIconButton {
            anchors.bottom: parent.top
            anchors.margins: Theme.space8
            anchors.right: parent.right
            fillColor: Theme.white
            iconName: "close"
            text: qsTr("Close")

            onClicked: root.CloseDialogFromButton()
        }

        RoundedImage {
            id: header

            bottomLeftRadius: Theme.radiusSheet
            bottomRightRadius: Theme.radiusSheet
            color: root.pillarColor
            height: pips.y + pips.height
            width: parent.width

            Item {
                id: portrait

                anchors.horizontalCenter: parent.horizontalCenter
                height: Theme.avatarLarge + Theme.space16
                width: height
                y: -Theme.space40

                Shape {
                    anchors.fill: parent

                    ShapePath {
                        capStyle: ShapePath.RoundCap
                        fillColor: Theme.transparent
                        strokeColor: Theme.white
                        strokeWidth: Theme.space4

                        PathAngleArc {
                            centerX: portrait.width / 2
                            centerY: centerX
                            radiusX: centerX - Theme.space2
                            radiusY: radiusX
                            startAngle: -90
                            sweepAngle: 360 * root.profileFill
                        }
                    }
                }

                AvatarImageView {
                    id: kid

                    anchors.centerIn: parent
                    size: Theme.avatarLarge
                }

                VIconBadge {
                    id: badge

                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    color: Theme.white
                    iconColor: root.pillarColor
                    name: root.badgeIcon
                }
            }

            VLabel {
                id: heading

                color: Theme.textOn(root.pillarColor)
                horizontalAlignment: Text.AlignHCenter
                text: root.temporalDesc
                variant: VLabel.Headline
                width: parent.width
                y: portrait.y + portrait.height + Theme.space12

                ContentFadeInItem {}
            }

            SelectableItemSelectorView {
                id: pips

                anchors.horizontalCenter: parent.horizontalCenter
                stretch: true
                width: Theme.artHuge
                y: heading.y + heading.height

                onPipSelected: index => pager.GoToFeedByIndex(index)

                SelectableBarView { color: Theme.white }
                SelectableBarView { color: Theme.white }
                SelectableBarView { color: Theme.white }
            }
        }

        SwipableContentFeedContainerView {
            id: pager

            anchors.fill: parent
            anchors.topMargin: header.height

            onSwipeStartedIndex: index => pips.SelectItemWithoutNotify(index)

            SwipableContentFeedView {
                id: firstPage

                HomeworkReportWidgetView {
                    id: homeworkReport

                    ContentFadeInItem {}
                }
            }

            SwipableContentFeedView {
                ClassReportWidgetView { id: classReport }
            }

            SwipableContentFeedView {
                onShow: completion.TweenIn()

                FocusCompletionCardView { id: completion }
            }
        }
    }
}
