import QtQuick
import Velmora.QEV

// An overline behind a small icon.
VLabel {
    id: root

    property alias iconName: icon.name

    leftPadding: icon.width + Theme.space4
    variant: VLabel.Overline

    VIcon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        color: root.color
        size: Theme.iconSmall
    }
}
