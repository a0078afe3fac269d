import QtQuick
import Velmora.QEV

SurveyQuestionWidget {
    id: root

    answersContainer: answers
    implicitHeight: column.implicitHeight

    VColumn {
        id: column

        width: root.width

        VLabel {
            font.letterSpacing: root.isRating ? -0.5 : 0
            horizontalAlignment: root.isRating ? Text.AlignHCenter : Text.AlignLeft
            text: root.questionText
            variant: root.isRating ? VLabel.Subtitle : VLabel.BodyStrong
        }

        VColumn { id: answers }
    }
}
