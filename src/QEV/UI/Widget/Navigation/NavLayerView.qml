import QtQuick
import Velmora.QEV

NavLayer {
    anchors.fill: parent
    bottomNav: bottomBar
    content: bars
    screenHeader: header

    Item {
        id: bars

        anchors.fill: parent
        visible: false

        ScreenHeaderView {
            id: header

            width: parent.width
        }

        BottomNavigationWidgetView {
            id: bottomBar

            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
