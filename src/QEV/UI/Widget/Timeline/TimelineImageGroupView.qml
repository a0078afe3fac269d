import QtQuick
import Velmora.QEV

TimelineImageGroup {
    id: root

    timelineImages: [first, second, third]

    VTapArea {
        id: btnViewMore

        anchors.fill: parent
        radius: Theme.radiusCard
        text: qsTr("View all photos")

        onClicked: root.OnViewMore()

        TimelineImageView {
            id: first

            height: root.height
            topRightRadius: 0
            width: Math.round(root.width * 2 / 3)
        }

        TimelineImageView {
            id: second

            height: Math.round(root.height / 2)
            topLeftRadius: 0
            width: root.width - x
            x: first.width + Theme.space2
        }

        TimelineImageView {
            id: third

            height: root.height - y
            topLeftRadius: 0
            topRightRadius: 0
            width: second.width
            x: second.x
            y: second.height + Theme.space2
        }

        Rectangle {
            anchors.fill: third
            color: Theme.scrim
            visible: root.txtImgCount !== "" && !third.errorCtn

            VLabel {
                anchors.centerIn: parent
                inverted: true
                text: root.txtImgCount
                variant: VLabel.Display
            }
        }
    }
}
