pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

// Five rating stars.
FillToIconWidget {
    id: root

    property color color: Theme.star

    buttonContainer: row
    implicitHeight: row.implicitHeight

    Row {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Math.min(Theme.space16, (root.width - 5 * Theme.touchTarget) / 4)

        Repeater {
            model: 5

            TwoStateButtonView {
                required property int index

                activeColor: root.color
                iconSize: Theme.iconHuge
                text: index === 0 ? qsTr("1 star") : qsTr("%1 stars").arg(index + 1)
            }
        }
    }
}
