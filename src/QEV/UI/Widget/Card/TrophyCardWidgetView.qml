import QtQuick
import Velmora.QEV

TrophyCardWidget {
    implicitHeight: trophies.implicitHeight
    widget: trophies

    ContentFadeInItem {}

    LatestTrophiesWidgetView {
        id: trophies

        anchors.fill: parent
    }
}
