import QtQuick
import Velmora.Common

// A coloured panel that fills its parent and the unsafe bands beyond it. Children stack in a column.
IgnoreSafeArea {
    default property alias content: column.data
    readonly property alias column: column
    property alias color: background.color

    anchors.fill: parent
    offsetLayoutGroup: column
    stretchDown: true
    stretchUp: true

    Rectangle {
        id: background

        anchors.fill: parent
        color: Theme.canvas

        VColumn {
            id: column

            width: parent.width
        }
    }
}
