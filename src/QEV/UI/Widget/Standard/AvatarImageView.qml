import QtQuick
import Velmora.QEV

// Round; the kid's initial stands in while the picture loads and when there is none.
AvatarImage {
    id: root

    property real size: Theme.avatarSmall
    property alias color: disc.color
    readonly property real side: Math.min(width, height)

    animator: pulse
    imageNotFoundTexture: disc
    implicitHeight: size
    implicitWidth: size

    Rectangle {
        id: disc

        anchors.centerIn: parent
        color: Theme.challengeGold
        height: root.side
        radius: root.side / 2
        visible: !picture.visible
        width: root.side

        VLabel {
            anchors.centerIn: parent
            color: Theme.textOn(disc.color)
            font.pixelSize: Math.max(1, Math.round(root.side * 0.42))
            text: root.initial
            variant: VLabel.Title

            Accessible.ignored: true
        }

        VIcon {
            anchors.centerIn: parent
            color: Theme.textOn(disc.color)
            name: "account"
            size: Math.round(root.side * 0.6)
            visible: root.initial === ""
        }

        Rectangle {
            id: pulse

            anchors.fill: parent
            color: Theme.white
            radius: disc.radius
            visible: root.loading

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: pulse.visible

                VAnimation { duration: Theme.durationPulse / 2; from: 0; to: Theme.mutedOpacity }
                VAnimation { duration: Theme.durationPulse / 2; to: 0 }
            }
        }
    }

    RoundedImage {
        id: picture

        anchors.fill: disc
        image: root.image
        radius: disc.radius
        visible: hasImage && !root.loading
    }
}
