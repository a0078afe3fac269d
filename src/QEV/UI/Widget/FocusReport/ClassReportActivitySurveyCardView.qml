pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

ClassReportActivitySurveyCard {
    id: root

    answerContainer: answers
    implicitHeight: card.implicitHeight

    answerPrefab: Component {
        SurveyReportAnswerWidget {
            id: answer

            implicitHeight: given.height

            Rectangle {
                anchors.fill: parent
                border.color: Theme.hairline
                border.width: answer.answered ? 0 : 1
                color: answer.answered ? answer.color : Theme.surface
                radius: Theme.radiusSmall
            }

            VLabel {
                padding: Theme.space8
                text: answer.indexLabel
            }

            VLabel {
                id: given

                horizontalAlignment: Text.AlignRight
                leftPadding: Theme.artMedium
                padding: Theme.space8
                color: answer.answered ? Theme.ink : Theme.textSecondary
                text: answer.answerText
                variant: answer.answered ? VLabel.BodyStrong : VLabel.Body
                width: answer.width
            }
        }
    }

    VCard {
        id: card

        width: root.width

        VLabel {
            text: root.summaryText
            variant: VLabel.BodyStrong
        }

        VColumn {
            id: answers

            spacing: Theme.space4
        }

        VLabel {
            text: qsTr("No answers were logged for this activity.")
            variant: VLabel.Caption
            visible: root.noAnswers
        }
    }
}
