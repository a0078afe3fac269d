import QtQuick
import Velmora.QEV

// A page whose children stack in a scrolling column.
SwipableContentFeed {
    id: root

    default property alias content: flick.content
    readonly property alias column: flick.column
    property alias sidePadding: flick.sidePadding

    scroll: page
    swipe: detector

    SwipeView {
        id: detector

        anchors.fill: parent

        NestedScrollRect {
            id: page

            anchors.fill: parent
            container: flick.column
            flickable: flick

            VFlickable {
                id: flick

                view: page
            }
        }
    }
}
