pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

AttendanceHistoryDetailDialog {
    id: root

    dialogShowHide: RevealShowHide { target: sheet }

    VSheet {
        id: sheet

        spacing: Theme.space16
        title: root.dateText
        visible: root.messageLayout

        onDismissed: root.Close()

        AttendanceTags {
            missedText: qsTr("Not attended")
            wasMissed: root.wasMissed
            withoutJersey: root.shirtTag
        }

        VRichLabel {
            taggedText: root.attendanceText
            visible: taggedText !== ""
        }

        Rectangle {
            color: Theme.canvas
            implicitHeight: feedback.implicitHeight
            radius: Theme.radiusCard

            VColumn {
                id: feedback

                padding: Theme.cardPadding
                width: parent.width

                VLabel {
                    text: qsTr("Your feedback")
                    variant: VLabel.Overline
                }

                VLabel {
                    color: Theme.textSecondary
                    text: qsTr("You haven't rated this class yet.")
                    visible: !root.hasFeedback
                }

                Row {
                    visible: root.hasFeedback

                    Accessible.name: qsTr("%1 of 5 stars").arg(root.feedbackStars)
                    Accessible.role: Accessible.StaticText

                    Repeater {
                        model: 5

                        VIcon {
                            required property int index

                            color: index < root.feedbackStars ? Theme.brand : Theme.deselectedGrey
                            name: "star"
                            size: Theme.iconLarge
                        }
                    }
                }

                VLabel {
                    text: root.commentsText
                    visible: text !== ""
                }

                Flow {
                    spacing: Theme.space8
                    visible: root.commentTags.length > 0

                    Repeater {
                        model: root.commentTags

                        VTag {
                            required property string modelData

                            text: modelData
                            width: Math.min(implicitWidth, feedback.width - 2 * feedback.padding)
                        }
                    }
                }
            }
        }

        VColumn {
            enabled: !root.tapsBlocked
            spacing: Theme.space8

            VButton {
                iconName: "pencil"
                text: root.hasFeedback ? qsTr("Edit Feedback") : qsTr("Add Feedback")

                onClicked: root.OpenEditDialog()
            }

            VButton {
                text: qsTr("OK")
                variant: VButton.Ghost

                onClicked: root.Close()
            }
        }
    }
}
