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

    VTab {
        id: tab

        anchors.fill: parent
        arrowGroup: root.parent
        horizontalPadding: Theme.space4
        selected: root.isOn
        text: root.label

        contentItem: VLabel {
            color: root.labelColor
            elide: Text.ElideRight
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            text: tab.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap

            Accessible.ignored: true
        }

        onClicked: root.SetToggled(true)
    }

    VDivider {
        anchors.bottom: parent.bottom
        color: root.isOn ? root.selectedTextColor : Theme.hairline
        height: Theme.borderThick
        width: parent.width
    }
}
