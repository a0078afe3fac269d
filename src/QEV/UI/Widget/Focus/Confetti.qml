pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

// A ring of coloured scraps around whatever is being cheered.
Item {
    id: root

    readonly property list<color> colors: [Theme.brand, Theme.activeOrange, Theme.star, Theme.purplePower, Theme.physical]

    implicitHeight: Theme.artLarge - Theme.space24
    implicitWidth: Theme.artHuge

    Repeater {
        model: 18

        Rectangle {
            required property int index
            readonly property real reach: index % 2 ? 0.5 : 0.41

            antialiasing: true
            color: root.colors[index % root.colors.length]
            height: index % 3 ? Theme.space12 : width
            radius: index % 3 ? Theme.space2 : width / 2
            rotation: index * 47
            width: Theme.space4 + Theme.space2
            x: root.width * (0.5 + reach * Math.cos(index * Math.PI / 9)) - width / 2
            y: root.height * (0.5 + reach * Math.sin(index * Math.PI / 9)) - height / 2
        }
    }
}
