import QtQuick
import QtQuick.Templates as T
import Velmora.QEV

// The position in a video, for dark surfaces.
T.Slider {
    id: root

    horizontalPadding: Theme.space8
    implicitHeight: Theme.touchTarget

    Accessible.name: qsTr("Position")
    Accessible.role: Accessible.Slider

    background: Rectangle {
        color: Theme.trackOnDark
        height: Theme.space4
        radius: height / 2
        width: root.availableWidth
        x: root.leftPadding
        y: (root.height - height) / 2

        Rectangle {
            color: Theme.accent
            height: parent.height
            radius: height / 2
            width: root.visualPosition * parent.width
        }
    }
    handle: Rectangle {
        color: Theme.accent
        height: Theme.iconSmall
        radius: height / 2
        width: height
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: (root.height - height) / 2

        VFocusRing {
            innerRadius: Theme.iconSmall / 2
            visible: root.visualFocus
        }
    }
}
