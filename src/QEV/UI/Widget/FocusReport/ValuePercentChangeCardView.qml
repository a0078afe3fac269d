import QtQuick
import Velmora.QEV

ValuePercentChangeCard {
    id: root

    implicitHeight: card.implicitHeight

    VCard {
        id: card

        anchors.fill: parent

        VLabel {
            text: root.value
            variant: VLabel.Display
        }

        VTag {
            iconName: root.isIncrease ? "arrow-up" : "arrow-down"
            text: root.percentage
            tone: root.isIncrease ? VTag.Success : VTag.Danger
            width: implicitWidth
        }

        VLabel {
            text: root.description
            variant: VLabel.Caption
        }
    }
}
