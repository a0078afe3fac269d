import QtQuick
import Velmora.QEV

TimelineCardWidget {
    id: root

    cardBase: frame
    implicitHeight: frame.implicitHeight
    smoothDynamicImage: photo

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        tapName: qsTr("Open the timeline")

        action: VIconButton {
            enabled: root.canShare
            iconName: "share-variant"
            text: qsTr("Share photo")

            onClicked: root.OnShare()
        }
        // Of a fixed height, so that the cards below stay put when the photo arrives.
        cover: SmoothDynamicImageView {
            id: photo

            fitDuration: 0
            height: Math.round(width / Theme.photoAspect) + Theme.space32
            topRadius: Theme.radiusCard
        }
    }
}
