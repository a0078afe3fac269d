import QtQuick
import Velmora.QEV

// The top of a video's card: its picture under a play badge.
RoundedImage {
    id: root

    property alias picture: picture.image
    property alias pictureOpacity: picture.opacity

    color: Theme.brandSoft
    height: Math.round(width / Theme.photoAspect)
    topLeftRadius: Theme.radiusCard
    topRightRadius: Theme.radiusCard

    RoundedImage {
        id: picture

        anchors.fill: parent
        topLeftRadius: root.topLeftRadius
        topRightRadius: root.topRightRadius
    }

    VIconBadge {
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space12
        anchors.right: parent.right
        color: Theme.accent
        iconColor: Theme.ink
        name: "play"
        size: Theme.avatarMedium
    }
}
