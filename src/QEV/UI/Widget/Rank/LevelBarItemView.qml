import QtQuick
import Velmora.QEV

LevelBarItem {
    id: root

    property bool inverted: true

    implicitHeight: column.implicitHeight

    VColumn {
        id: column

        spacing: Theme.space4
        width: root.width

        VProgressBar {
            color: root.inverted ? Theme.accent : Theme.brand
            trackColor: root.inverted ? Theme.trackOnDark : Theme.surface
            value: root.fillAmount

            Accessible.name: Labels.ToAccessibleName(root.txtLevelVal)
        }
        VLabel {
            horizontalAlignment: Text.AlignHCenter
            inverted: root.inverted
            maximumLineCount: 1
            text: root.txtLevelVal
            variant: VLabel.CaptionStrong
        }
    }
}
