import QtQuick
import Velmora.QEV

VideoWidget {
    id: root

    implicitHeight: Math.round(width / Theme.photoAspect)
    loadingOverlay: spinner
    mediaPlayer: player

    Rectangle {
        anchors.fill: parent
        color: Theme.surfaceDark
    }

    VideoPlayerView {
        id: player

        anchors.fill: parent
    }

    LoadSpinnerView {
        id: spinner

        anchors.centerIn: parent
        color: Theme.white
    }

    VTag {
        iconName: "play"
        text: qsTr("Video")
        tone: VTag.Light
        visible: root.staticOverlay
        x: Theme.space12
        y: Theme.space12
    }

    VTag {
        anchors.centerIn: parent
        iconName: "alert-circle-outline"
        text: qsTr("We couldn't play this video")
        tone: VTag.Danger
        visible: root.errorOverlay
    }
}
