import QtQuick
import Velmora.QEV

NavLayer {
    anchors.fill: parent
    bottomNav: bottomBar
    content: bars
    screenHeader: header

    // Beside the bars, which are still hidden when the managers have loaded.
    FeatureFlagger { id: focusSwitch }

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
            focusShown: focusSwitch.visible
            width: parent.width
        }
    }
}
