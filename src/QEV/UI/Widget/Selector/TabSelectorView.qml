import QtQuick
import Velmora.QEV

// A pill of tabs. Its children are `TabButtonView`s.
TabSelector {
    id: root

    default property alias content: row.data
    property alias trackColor: track.color
    property alias highlightColor: pill.color

    implicitHeight: Theme.touchTarget
    selectedTab: highlight
    tabs: row
    tweenTime: Theme.secondsNormal

    Accessible.role: Accessible.PageTabList

    Rectangle {
        id: track

        anchors.fill: parent
        color: Theme.track
        radius: height / 2
    }

    Item {
        id: highlight

        height: root.height

        Rectangle {
            id: pill

            anchors.fill: parent
            anchors.margins: Theme.space4
            color: Theme.surface
            radius: height / 2
        }
    }

    Item {
        id: row

        anchors.fill: parent
    }
}
