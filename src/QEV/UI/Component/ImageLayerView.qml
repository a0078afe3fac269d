import QtQuick
import Velmora.QEV

ImageLayer {
    id: root

    anchors.fill: parent

    RoundedImage {
        id: picture

        anchors.fill: parent
        fillMode: RoundedImage.Fit
        image: root.texture
        tint: root.color
        visible: hasImage
    }

    VIcon {
        anchors.centerIn: parent
        color: root.color
        name: root.iconName
        size: Math.min(root.width, root.height)
        visible: !picture.hasImage
    }
}
