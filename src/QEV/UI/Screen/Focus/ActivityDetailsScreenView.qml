pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

ActivityDetailsScreen {
    id: root

    footer: practice
    generatedContentContainer: tips
    showHide: ScreenFade { canvasGroup: root }
    subPillarTagWidget: subPillar
    tagWidget: status
    tipPrefab: Component { CoachTipWidgetView {} }

    VPage {
        hasBottomBar: false

        VScrollView {
            anchors.fill: parent
            bottomPadding: footerContainer.height + Theme.space24
            topPadding: Theme.space20
            visible: !root.noActivityData

            Flow {
                spacing: Theme.space8

                ActivityStatusTagWidgetView {
                    id: status

                    showWhenNotAvailable: true
                }

                PillarTagWidgetView { id: subPillar }
            }

            VLabel {
                text: root.title
                variant: VLabel.Display
            }

            VLabel {
                bottomPadding: Theme.space4
                color: Theme.textSecondary
                text: root.subTitle
                visible: text !== ""
            }

            VCard {
                color: Theme.successSoft
                visible: root.submissionCardShown

                IconCaption {
                    color: Theme.success
                    iconName: "check-circle"
                    text: qsTr("Response saved")
                }

                VLabel { text: qsTr("You have already told us how this one went. Thank you!") }
            }

            VCard {
                visible: root.instructions !== ""

                VLabel {
                    text: qsTr("Instructions")
                    variant: VLabel.Subtitle
                    visible: root.instructionTextShown
                }

                VRichLabel { taggedText: root.instructions }
            }

            VColumn { id: tips }
        }

        Rectangle {
            id: footerContainer

            anchors.bottom: parent.bottom
            anchors.bottomMargin: -DisplayMetrics.bottomInset
            color: Theme.surface
            height: practice.height + 2 * practice.y + DisplayMetrics.bottomInset
            visible: !root.noActivityData
            width: parent.width

            VDivider { width: parent.width }

            ActivityFooterView {
                id: practice

                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.columnWidth(parent.width)
                y: Theme.space16

                onClicked: root.OnLogPractice()
            }
        }

        VEmptyState {
            anchors.fill: parent
            iconName: "target"
            text: qsTr("Go back and pick an activity from this month's focus.")
            title: qsTr("No activity to show")
            visible: root.noActivityData
        }
    }
}
