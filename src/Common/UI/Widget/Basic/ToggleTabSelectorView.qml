import QtQuick
import QtQuick.Layouts
import Velmora.Common

// Underlined tabs. Its children are `ToggleTabView`s.
ToggleTabSelector {
    default property alias content: row.data

    implicitHeight: Theme.touchTarget
    tabs: row

    Accessible.role: Accessible.PageTabList

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0
    }
}
