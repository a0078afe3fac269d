import QtQuick
import Velmora.QEV

NavigationButton {
    id: root

    property alias iconName: row.iconName
    property alias text: row.text
    property color tint: Theme.brand

    implicitHeight: row.implicitHeight

    VListRow {
        id: row

        iconColor: root.enabled ? root.tint : root.buttonColor
        iconFill: root.enabled ? Qt.tint(root.tint, Theme.textOnDarkSecondary) : Theme.canvas
        textColor: root.buttonColor
        width: root.width

        onClicked: root.Button_SwitchState()
    }
}
