import QtQuick
import Velmora.QEV

FeedbackCardWidget {
    id: root

    cardBase: frame
    // The elements take their places at once, and the card grows to show them.
    clip: height < frame.implicitHeight
    ctnChips: chipsToggle
    ctnClassTime: classTimeToggle
    ctnComments: commentsToggle
    ctnContents: frame
    ctnQuestion: questionToggle
    ctnSubmitButton: submitToggle
    inpComments: comment.text
    rateLayoutCg: starsToggle
    ratingStars: stars
    rootCg: frame

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        VColumn {
            rightPadding: Theme.space32
            spacing: Theme.space2

            VLabel {
                text: root.txtCardTitle || qsTr("How was %1's class?").arg(Labels.Isolate(root.kidName))
                variant: VLabel.Subtitle

                VAnnouncement { text: root.isSubmitted ? root.txtCardTitle + " " + root.txtQuestionText : "" }
            }

            VLabel {
                text: root.txtClassTime
                variant: VLabel.Caption

                FadeOnToggle { id: classTimeToggle }
            }
        }

        FillToIconWidgetView {
            id: stars

            enabled: !root.isSubmitted

            FadeOnToggle { id: starsToggle }
        }

        VLabel {
            color: Theme.textSecondary
            text: root.txtQuestionText

            FadeOnToggle {
                id: questionToggle

                startsOn: false
            }
        }

        // The last chip opens the comment box.
        FeedbackChips {
            enabled: !root.isSubmitted
            labels: [...root.chipButtons, qsTr("Add a comment")]
            selected: root.commentsShowing ? [...root.selectedFeedbackOptions, root.chipButtons.length] : root.selectedFeedbackOptions

            onTapped: index => index < root.chipButtons.length ? root.ToggleFeedbackOption(index) : root.ToggleComments()

            FadeOnToggle {
                id: chipsToggle

                startsOn: false
            }
        }

        VTextArea {
            id: comment

            placeholderText: qsTr("Tell us more")

            FadeOnToggle {
                id: commentsToggle

                startsOn: false
            }
        }

        Item {
            implicitHeight: submit.height + Theme.space4

            VButton {
                id: submit

                anchors.bottom: parent.bottom
                text: qsTr("Submit")
                width: parent.width

                onClicked: root.Button_Submit()
            }

            FadeOnToggle {
                id: submitToggle

                startsOn: false
            }
        }
    }

    VIconButton {
        anchors.margins: Theme.space4
        anchors.right: parent.right
        anchors.top: parent.top
        iconColor: Theme.iconMuted
        iconName: "close"
        iconSize: Theme.iconSmall
        opacity: frame.opacity
        text: qsTr("Dismiss the rating")

        onClicked: root.Button_Dismiss()
    }
}
