import QtQuick
import Velmora.QEV

ActivitySurveyDialog {
    id: root

    contentCanvas: canvas
    dialogShowHide: RevealShowHide { target: sheet }
    loader: spinner
    surveyWidget: survey

    VSheet {
        id: sheet

        title: root.dialogTitle

        onDismissed: root.CloseDialogFromButton()

        Item {
            id: canvas

            implicitHeight: root.surveyShown ? form.height : outcome.implicitHeight

            Behavior on implicitHeight {
                enabled: sheet.reveal === 1

                VAnimation {}
            }

            VColumn {
                id: form

                enabled: !root.isSubmitting
                spacing: Theme.space20
                visible: root.surveyShown
                width: parent.width

                VCard {
                    color: Theme.canvas
                    spacing: Theme.space4

                    VLabel {
                        text: root.activityTitle
                        variant: VLabel.Subtitle
                    }

                    VLabel {
                        text: root.activitySubtitle
                        variant: VLabel.Caption
                        visible: text !== ""
                    }
                }

                SurveyWidgetView { id: survey }

                VLabel {
                    color: Theme.textSecondary
                    text: qsTr("This activity cannot be logged in the app. Let your coach know how it went.")
                    visible: !root.hasQuestions
                }

                VButton {
                    enabled: root.canSubmit
                    size: VButton.Large
                    text: qsTr("Submit")

                    onClicked: root.SubmitSurveyButton()
                }
            }

            VEmptyState {
                id: outcome

                actionText: root.submissionFailed ? qsTr("Edit answers") : ""
                announced: true
                enabled: !root.isSubmitting
                error: root.submissionFailed
                iconName: root.submissionFailed ? "alert-circle" : "check"
                text: root.submissionFailed ? qsTr("Your answers are still here. Check your connection and submit them again.")
                                            : qsTr("The coach will see it before the next class.")
                title: root.submissionFailed ? qsTr("That didn't go through") : qsTr("Logged. Great work!")
                visible: root.submissionFailed || root.submissionComplete
                width: parent.width

                onActionClicked: root.EditAnswers()
            }
        }
    }

    LoadSpinnerView {
        id: spinner

        anchors.horizontalCenter: parent.horizontalCenter
        y: sheet.panel.y + sheet.panel.height / 2
    }
}
