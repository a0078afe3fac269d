import QtQuick
import QtQuick.Templates as T
import Velmora.Common

// The pressed, hovered and focused look of a tappable control, laid over it inside its insets.
Rectangle {
    id: root

    required property T.AbstractButton control
    required property real cornerRadius
    // Whether the surface darkens under the pointer.
    property bool highlight: true

    anchors.fill: parent
    anchors.bottomMargin: control.bottomInset
    anchors.leftMargin: control.leftInset
    anchors.rightMargin: control.rightInset
    anchors.topMargin: control.topInset
    color: !highlight ? Theme.transparent : control.down ? Theme.pressed
         : control.hovered ? Theme.hovered : Theme.transparent
    radius: cornerRadius
    visible: control.enabled && (control.down || control.hovered || control.visualFocus)
    z: 1

    VFocusRing {
        innerRadius: root.cornerRadius
        visible: root.control.visualFocus
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
