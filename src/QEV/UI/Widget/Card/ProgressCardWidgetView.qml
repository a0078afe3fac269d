import QtQuick
import Velmora.QEV

ProgressCardWidget {
    cardBase: frame
    implicitHeight: meters.implicitHeight
    progressMeterCard: meters

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        tapName: qsTr("Open the level and rank meters")
    }

    ProgressMeterCardView {
        id: meters

        anchors.fill: parent
        color: Theme.transparent
    }
}
