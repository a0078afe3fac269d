pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.QEV

ProgressMeterCard {
    id: root

    property alias color: card.color

    component Meter: VColumn {
        id: meter

        property alias label: label.text
        property alias amount: amount.text
        property alias value: bar.value
        property color color

        spacing: Theme.space8

        RowLayout {
            VLabel {
                id: label

                variant: VLabel.BodyStrong

                Layout.fillWidth: true
            }
            VLabel {
                id: amount

                variant: VLabel.Caption
            }
        }
        VProgressBar {
            id: bar

            // The palest ranks would vanish in the track.
            color: meter.color.hslLightness > 0.8 ? Theme.outline : meter.color

            Accessible.name: Labels.ToAccessibleName(label.text + ", " + amount.text)
        }
    }

    implicitHeight: card.implicitHeight

    VCard {
        id: card

        anchors.fill: parent
        spacing: Theme.space16

        Meter {
            amount: root.txtNumClassesLevelUpValue
            color: root.currentRankColor
            label: root.txtNumClassesLevelUpLabel
            value: root.levelupProgress
            visible: root.ranksKnown
        }
        Meter {
            amount: root.txtNumClassesRankUpValue
            color: root.nextRankColor
            label: root.txtNumClassesRankUpLabel
            value: root.rankupProgress
            visible: root.ranksKnown
        }
        VColumn {
            spacing: Theme.space4
            visible: !root.ranksKnown

            VLabel {
                text: root.txtNumClassesLevelUpLabel
                variant: VLabel.BodyStrong
            }
            VLabel {
                color: Theme.textSecondary
                text: qsTr("The classes to the next level and rank show here once the ranks have loaded.")
                variant: VLabel.Caption
            }
        }
    }
}
