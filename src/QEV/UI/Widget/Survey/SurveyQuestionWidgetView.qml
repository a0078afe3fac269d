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

        VColumn {
            id: answers

            // The question labels its answers, so that a reader says it as the focus comes to them.
            Accessible.name: Labels.ToAccessibleName(root.questionText)
            Accessible.role: Accessible.Grouping
        }
    }
}
