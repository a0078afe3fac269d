import QtQuick
import Velmora.QEV

AttendanceHistoryEditDialog {
    id: root

    commentsText: comment
    dialogShowHide: RevealShowHide { target: sheet }
    feedbackStars: stars

    VSheet {
        id: sheet

        spacing: Theme.space16
        title: root.feedbackText || qsTr("Edit your feedback")
        visible: root.messageLayout

        onDismissed: root.Close()

        FillToIconWidgetView {
            id: stars

            color: Theme.brand
            enabled: !root.isSaving
        }

        VColumn {
            enabled: !root.isSaving
            spacing: Theme.space4

            VLabel {
                text: qsTr("What stood out?")
                variant: VLabel.Overline
            }

            FeedbackChips {
                labels: root.commentTags
                selected: root.selectedTags

                onTapped: index => root.FeedbackCommentTagSelect(index)
            }

            Item {
                id: bgComments

                property real openness: root.commentsOpen ? 1 : 0

                clip: true
                height: (comment.height + comment.y) * openness
                visible: openness > 0

                Behavior on openness { VAnimation { easing.type: Easing.InOutSine } }

                VTextArea {
                    id: comment

                    placeholderText: qsTr("Tell us more")
                    width: parent.width
                    y: Theme.space4
                }
            }
        }

        VButton {
            busy: root.isSaving
            enabled: root.feedbackScore > 0 && !root.tapsBlocked
            text: qsTr("Save Feedback")

            onClicked: root.SaveData()
        }
    }
}
