import QtQuick
import Velmora.QEV

TimelineImage {
    id: root

    property alias topLeftRadius: picture.topLeftRadius
    property alias topRightRadius: picture.topRightRadius
    // Width over height; 0 until the picture has loaded.
    readonly property alias imageAspect: picture.imageAspect

    RoundedImage {
        id: picture

        anchors.fill: parent
        color: hasImage ? Theme.transparent : Theme.hairline
        image: root.img
        topLeftRadius: Theme.radiusCard
        topRightRadius: Theme.radiusCard

        Accessible.name: qsTr("Class photo")
        Accessible.role: Accessible.Graphic
    }

    VSpinner {
        anchors.centerIn: parent
        color: Theme.iconMuted
        visible: root.loading
    }

    VColumn {
        anchors.centerIn: parent
        spacing: Theme.space4
        visible: root.errorCtn
        width: parent.width

        Item {
            implicitHeight: retry.height

            VIconButton {
                id: retry

                anchors.horizontalCenter: parent.horizontalCenter
                fillColor: Theme.surface
                iconName: "refresh"
                text: qsTr("Reload photo")

                onClicked: root.RetryLoad()
            }
        }

        VLabel {
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("This photo didn't load")
            variant: VLabel.Caption
            visible: root.width > Theme.artLarge
        }
    }
}
