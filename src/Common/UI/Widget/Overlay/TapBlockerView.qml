import QtQuick
import Velmora.Common

TapBlocker {
    anchors.fill: parent
    visible: false

    VScrim {
        anchors.fill: parent
        color: Theme.transparent
    }
}
