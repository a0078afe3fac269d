pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

// It keeps its size and stays centred when it is stretched over a screen.
LoaderWidget {
    id: root

    property real size: Theme.space64
    property list<color> colors: [Theme.brand, Theme.activeOrange, Theme.purplePower, Theme.physical]

    component Face: Item {
        id: face

        required property int icon
        required property real share
        required property bool fromLeft

        clip: true
        height: root.size
        width: Math.round(root.size * share)
        x: fromLeft ? 0 : root.size - width

        VIconBadge {
            color: root.colors[face.icon % root.colors.length]
            iconColor: Theme.white
            name: root.icons[face.icon] ?? ""
            size: root.size
            x: -face.x
        }
    }

    fadeDelay: Theme.secondsFast
    fadeInOutDuration: Theme.secondsNormal
    iconSpinInOutDuration: Theme.secondsSlow
    iconSpinPause: Theme.secondsSlow
    icons: ["run", "trophy", "star", "soccer"]
    implicitHeight: size
    implicitWidth: size
    loaderCanvas: canvas

    Item {
        id: canvas

        anchors.centerIn: parent
        height: root.size
        opacity: 0
        scale: 0
        visible: opacity > 0
        width: root.size

        Accessible.name: qsTr("Loading")
        Accessible.role: Accessible.Animation

        Face {
            fromLeft: !root.frontFillsClockwise
            icon: root.backImage
            share: 1 - root.frontMask
        }

        Face {
            fromLeft: root.frontFillsClockwise
            icon: root.frontImage
            share: root.frontMask
        }
    }
}
