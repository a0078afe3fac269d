import QtQuick
import Velmora.QEV

PillarTagWidget {
    id: root

    implicitHeight: tag.implicitHeight
    implicitWidth: tag.implicitWidth

    VTag {
        id: tag

        border.color: root.color
        border.width: Theme.borderThin
        iconName: root.physicalIcon ? "run" : root.characterIcon ? "heart" : root.mentalIcon ? "lightbulb" : ""
        text: root.text
        // The pillar's own colour is too light for small text.
        textColor: Qt.darker(root.color)
        tone: VTag.Light
        width: root.width
    }
}
