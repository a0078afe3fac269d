import QtQuick
import Velmora.Common

CategoryHeader {
    id: root

    implicitHeight: label.implicitHeight

    VLabel {
        id: label

        text: root.headerText
        topPadding: Theme.space8
        variant: VLabel.Overline
        width: root.width

        Accessible.role: Accessible.Heading
    }
}
