import QtQuick
import Velmora.QEV

KidAccessTextItem {
    id: root

    implicitHeight: column.implicitHeight

    VColumn {
        id: column

        spacing: Theme.space2
        width: root.width

        VLabel {
            text: root.txtKidName
            variant: VLabel.BodyStrong
        }

        VRichLabel {
            taggedText: root.txtPermissions
            variant: VLabel.Caption
        }
    }
}
