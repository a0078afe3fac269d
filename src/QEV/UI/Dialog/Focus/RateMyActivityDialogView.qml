import QtQuick
import Velmora.QEV

RateMyActivityDialog {
    id: root

    confetti: burst
    dialogShowHide: RevealShowHide { target: sheet }
    horn: badge
    surveyWidget: survey

    onFinishedShowing: PlayPopIn()

    VSheet {
        id: sheet

        spacing: Theme.space20
        title: qsTr("Way to go!")

        onDismissed: root.CloseDialogFromButton()

        Item {
            implicitHeight: Theme.artLarge

            Confetti {
                id: burst

                anchors.centerIn: parent
            }

            VIconBadge {
                id: badge

                anchors.centerIn: parent
                color: Theme.accent
                iconColor: Theme.ink
                name: "bullhorn"
                rotation: -15
                size: Theme.artMedium - Theme.space16
            }
        }

        SurveyWidgetView { id: survey }

        VLabel {
            color: Theme.danger
            text: qsTr("That didn't go through. Check your connection and tap Done again.")
            visible: root.submissionFailed

            VAnnouncement { text: parent.visible ? parent.text : "" }
        }

        VButton {
            busy: root.isSubmitting
            enabled: root.canSubmit
            size: VButton.Large
            text: qsTr("Done")

            onClicked: root.SubmitSurveyButton()
        }
    }
}
