import QtQuick
import Velmora.QEV

DismissableMessage {
    id: root

    property alias text: row.text

    canvasGroup: root
    implicitHeight: row.implicitHeight

    VListRow {
        id: row

        anchors.fill: parent
        chevron: false
        textColor: Theme.info

        background: Rectangle {
            color: Theme.infoSoft
            radius: row.radius
        }

        trailing: VIcon {
            color: Theme.info
            name: "close"
        }

        // A key press comes as a click only.
        onClicked: root.OnPointerDown()
        onPressed: root.OnPointerDown()
    }
}
