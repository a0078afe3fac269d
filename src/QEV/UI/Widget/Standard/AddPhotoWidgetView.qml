import QtQuick
import Velmora.QEV

AddPhotoWidget {
    id: root

    implicitHeight: Math.max(button.height, texts.implicitHeight)

    VTapArea {
        id: button

        height: Theme.artSmall
        radius: Theme.radiusInput
        text: qsTr("Add photos")
        width: height

        background: RoundedImage {
            id: picture

            color: Theme.brandSoft
            image: root.thumbnail
            radius: button.radius
        }

        contentItem: VIcon {
            color: Theme.brand
            name: picture.hasImage ? "" : "camera"
        }

        onClicked: root.SelectImages()
    }

    InfoTexts {
        id: texts

        anchors.verticalCenter: parent.verticalCenter
        info: root
        width: root.width - x
        x: button.width + Theme.space12
    }
}
