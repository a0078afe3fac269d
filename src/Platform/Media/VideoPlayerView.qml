import QtMultimedia
import QtQuick
import Velmora.Platform

VideoPlayer {
    output: surface

    VideoOutput {
        id: surface

        anchors.fill: parent
    }
}
