pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

QuestionWidget {
    id: root

    readonly property PillarLook look: PillarLook { pillar: root.pillar }

    answerContainer: answers
    answerPrefab: Component { AnswerWidgetView {} }
    implicitHeight: column.implicitHeight

    VColumn {
        id: column

        width: root.width

        RoundedImage {
            color: root.look.soft
            height: hasImage ? width / imageAspect : Theme.artLarge + Theme.space24
            image: root.picture
            radius: Theme.radiusCard

            VIconBadge {
                anchors.centerIn: parent
                color: root.look.fill
                iconColor: Theme.white
                name: root.look.iconName
                size: Theme.artMedium
                visible: !(parent as RoundedImage).hasImage
            }
        }
        VLabel {
            color: root.look.ink
            text: root.pillarLabel
            topPadding: Theme.space8
            variant: VLabel.Overline
        }
        VLabel {
            bottomPadding: Theme.space8
            text: root.questionText
            variant: VLabel.Headline
        }
        VColumn {
            id: answers

            spacing: Theme.space8

            // The question labels its answers, so that a reader says it as the focus comes to them.
            Accessible.name: Labels.ToAccessibleName(root.questionText)
            Accessible.role: Accessible.Grouping
        }
    }
}
