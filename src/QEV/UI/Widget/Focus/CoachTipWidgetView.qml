import QtQuick
import Velmora.QEV

CoachTipWidget {
    id: root

    implicitHeight: card.implicitHeight

    VCard {
        id: card

        color: Theme.warningSoft
        width: root.width

        IconCaption {
            color: Theme.warning
            iconName: "lightbulb"
            text: qsTr("Coach tip")
        }

        VLabel { text: root.tip }
    }
}
