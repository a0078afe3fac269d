import QtQuick
import Velmora.Common

// As high as its picture asks for, unless it is given a height: then the picture is cropped.
SmoothDynamicImage {
    id: root

    property real radius: 0
    property real topRadius: radius
    property real bottomRadius: radius
    // The proportions until a picture arrives.
    property alias aspectRatio: fitter.aspectRatio
    property alias placeholderColor: placeholder.color
    property alias placeholderIcon: icon.name

    aspectRatioFitter: fitter
    implicitHeight: Math.round(fitter.implicitHeight)
    rawImage: picture

    AspectRatioFitter {
        id: fitter

        aspectRatio: Theme.photoAspect
        width: root.width
    }

    RoundedImage {
        id: placeholder

        anchors.fill: parent
        color: Theme.hairline
        radius: root.bottomRadius
        topLeftRadius: root.topRadius
        topRightRadius: root.topRadius
        visible: !picture.hasImage || picture.opacity < 1

        VIcon {
            id: icon

            anchors.centerIn: parent
            color: Theme.outline
            name: "image"
            size: Theme.iconLarge
        }
    }

    RoundedImage {
        id: picture

        anchors.fill: parent
        radius: root.bottomRadius
        topLeftRadius: root.topRadius
        topRightRadius: root.topRadius
    }
}
