import QtQuick
import QtQuick.Layouts
import Velmora.QEV

ActivityFooter {
    id: root

    signal clicked

    completePracticeColor: Theme.physical
    implicitHeight: column.implicitHeight
    startPracticeColor: Theme.mental

    VColumn {
        id: column

        spacing: Theme.space8
        width: root.width

        RowLayout {
            spacing: Theme.space8

            VIcon {
                color: root.completedIcon ? Theme.physical : Theme.iconMuted
                name: root.completedIcon ? "check-circle" : "lock"
                visible: root.completedIcon || root.lockedIcon
            }

            VRichLabel {
                taggedText: root.title
                variant: root.lockedIcon ? VLabel.Body : VLabel.BodyStrong

                Accessible.ignored: root.buttonShown && root.title === root.buttonText
                Layout.fillWidth: true
            }

            VIcon {
                color: root.countTagColor
                name: "repeat"
                size: Theme.iconSmall
                visible: root.countTag !== ""
            }

            VTag {
                text: root.countTag
                tone: VTag.Neutral
                visible: text !== ""
            }
        }

        VProgressBar {
            color: root.countTagColor
            implicitHeight: Theme.barHeightThin
            segments: Math.min(root.repsRequested, 14)
            value: root.repsShown / Math.max(1, root.repsRequested)
            visible: root.subtitleShown && root.repsRequested > 0

            Accessible.name: qsTr("%1 of %2 practices logged").arg(root.repsShown).arg(root.repsRequested)
        }

        VLabel {
            text: root.subtitle
            variant: VLabel.Caption
            visible: root.subtitleShown
        }

        VButton {
            enabled: root.buttonInteractable
            size: VButton.Large
            text: root.buttonText
            visible: root.buttonShown

            onClicked: root.clicked()
        }
    }
}
