import QtQuick
import Velmora.QEV

StandardImageInfoWidget {
    id: root

    imageObj: picture
    implicitHeight: Math.max(picture.height, texts.implicitHeight)

    LayeredImageView {
        id: picture
    }

    InfoTexts {
        id: texts

        anchors.verticalCenter: parent.verticalCenter
        info: root
        width: root.width - x
        x: picture.width + Theme.space12
    }
}
