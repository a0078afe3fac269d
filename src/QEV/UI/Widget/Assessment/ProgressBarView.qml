import QtQuick
import QtQuick.Layouts
import Velmora.QEV

ProgressBar {
    id: root

    fullBarTweenTime: Theme.durationPulse / 1000
    implicitHeight: card.implicitHeight

    VCard {
        id: card

        anchors.fill: parent
        spacing: Theme.space12

        Item {
            height: Theme.space20

            RowLayout {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                width: parent.width + Theme.space12

                VRichLabel {
                    font.pixelSize: Theme.fontInput
                    lineHeight: Theme.lineHeightTight
                    taggedText: root.valueText

                    Layout.fillWidth: true
                }
                VTag {
                    iconName: "flash"
                    text: qsTr("Superpower")
                    tone: VTag.Accent
                    visible: root.superpowerShown
                }
                VIconButton {
                    enabled: root.label !== ""
                    iconColor: Theme.iconMuted
                    iconName: "information-outline"
                    text: qsTr("About %1").arg(root.label)

                    onClicked: root.InfoButton()
                }
            }
        }
        VProgressBar {
            color: root.barColor
            value: root.sliderValue / root.maxValue

            Accessible.name: Labels.ToAccessibleName(root.label)
        }
    }
}
