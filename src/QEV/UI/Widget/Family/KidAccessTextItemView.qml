import QtQuick
import Velmora.QEV

KidAccessTextItem {
    id: root

    implicitHeight: lines.implicitHeight

    VColumn {
        id: lines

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
