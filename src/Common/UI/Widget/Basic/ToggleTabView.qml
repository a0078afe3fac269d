import QtQuick
import QtQuick.Layouts
import Velmora.Common

ToggleTab {
    id: root

    deSelectedTextColor: Theme.textSecondary
    implicitHeight: Theme.touchTarget
    implicitWidth: Theme.touchTarget
    selectedTextColor: Theme.brand

    Layout.fillWidth: true

    VButton {
        anchors.fill: parent
        horizontalPadding: Theme.space4
        radius: Theme.radiusSmall
        text: root.label
        textColor: root.labelColor
        variant: VButton.Ghost

        Accessible.checked: root.isOn
        Accessible.role: Accessible.PageTab

        onClicked: root.SetToggled(true)
    }

    VDivider {
        anchors.bottom: parent.bottom
        color: root.isOn ? root.selectedTextColor : Theme.hairline
        height: Theme.borderThick
        width: parent.width
    }
}
