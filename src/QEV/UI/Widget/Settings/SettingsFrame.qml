import QtQuick
import Velmora.QEV

// The frame of the settings screen and its pages: a scrolling column under the header bar.
VPage {
    default property alias rows: scroll.content

    hasBottomBar: false

    content: VScrollView {
        id: scroll

        anchors.fill: parent
    }
}
