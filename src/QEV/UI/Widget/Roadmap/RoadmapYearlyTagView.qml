import QtQuick
import Velmora.QEV

RoadmapYearlyTag {
    id: root

    x: anchorPoint.x
    y: anchorPoint.y

    VTag {
        anchors.centerIn: parent
        height: Theme.buttonHeightSmall
        iconName: "flag"
        text: root.txtTitle
        tone: VTag.Accent
    }
}
