import QtQuick
import Velmora.Common

LoadSpinner {
    property alias color: spinner.color
    property alias size: spinner.size

    fadeInDuration: Theme.secondsNormal
    fadeOutDuration: Theme.secondsFast
    img: spinner
    implicitHeight: size
    implicitWidth: size

    VSpinner {
        id: spinner

        anchors.centerIn: parent
        visible: opacity > 0
    }
}
