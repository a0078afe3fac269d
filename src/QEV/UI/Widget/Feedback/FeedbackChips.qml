pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

// Wrapping chips, one for each of `labels`, of which those at the positions in `selected` are on.
Flow {
    id: root

    property var labels: []
    property var selected: []

    signal tapped(int index)

    Repeater {
        model: root.labels

        Item {
            id: slot

            required property int index
            required property string modelData
            readonly property bool isOn: root.selected.indexOf(index) >= 0

            height: chip.height
            width: chip.width + Theme.space8

            VButton {
                id: chip

                accessibleRole: Accessible.CheckBox
                borderColor: slot.isOn ? Theme.brand : Theme.deselectedGrey
                borderWidth: Theme.borderThin
                checked: slot.isOn
                fillColor: slot.isOn ? Theme.brand : Theme.canvas
                size: VButton.Small
                text: slot.modelData
                textColor: slot.isOn ? Theme.textOnDark : Theme.ink
                width: Math.min(implicitWidth, root.width)

                onClicked: root.tapped(slot.index)
            }
        }
    }
}
