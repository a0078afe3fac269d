import QtQuick
import Velmora.Common

// The opaque frame of a screen or page. Children go into `body`, the area between the header bar and the bottom bar.
Rectangle {
    id: root

    default property alias content: body.data
    readonly property alias body: body
    property bool hasBottomBar: true
    // What shows through the header bar, which is transparent unless a screen announces a colour.
    property alias headerColor: headerStrip.color

    color: Theme.canvas
    height: parent.height
    width: parent.width

    VScrim {
        anchors.fill: parent
        color: Theme.transparent
    }

    Rectangle {
        id: headerStrip

        color: Theme.surface
        height: Theme.headerHeight + DisplayMetrics.topInset
        width: parent.width
    }

    Item {
        id: body

        anchors.bottomMargin: DisplayMetrics.bottomInset + (root.hasBottomBar ? Theme.bottomBarHeight : 0)
        anchors.fill: parent
        anchors.topMargin: headerStrip.height
    }
}
