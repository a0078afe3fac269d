import QtQuick
import Velmora.QEV

LatestVideoCardWidget {
    id: root

    cardBase: frame
    implicitHeight: frame.implicitHeight

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        spacing: Theme.space2
        tapName: qsTr("Watch the getting-started videos")

        cover: VideoThumbnail {
            picture: root.thumbnailImage
            pictureOpacity: root.thumbnailAlpha
            visible: !root.ctnAllWatched
        }

        VLabel {
            color: Theme.textSecondary
            text: root.ctnAllWatched ? qsTr("You've watched every video. Tap to see them again.")
                                     : root.videoTitle || qsTr("Short videos for your first weeks")
        }
    }
}
