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
                color: answer.color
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
                text: answer.answerText
                variant: VLabel.BodyStrong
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
