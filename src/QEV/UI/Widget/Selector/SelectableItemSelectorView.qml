import QtQuick
import QtQuick.Layouts
import Velmora.QEV

// Centred pips, unless it is given another `itemPrefab` or children of its own, such as `SelectableBarView`s.
SelectableItemSelector {
    id: root

    default property alias content: row.data
    // Whether the items share the whole width, as bars do.
    property bool stretch: false

    container: row
    implicitHeight: Theme.touchTarget
    itemPrefab: ScalablePipView {}
    swipe: detector

    Accessible.role: Accessible.PageTabList

    SwipeView {
        id: detector

        anchors.fill: parent

        RowLayout {
            id: row

            anchors.centerIn: parent
            spacing: 0
            width: root.stretch ? root.width : Math.min(root.width, implicitWidth + children.length * Theme.space8)
        }
    }
}
