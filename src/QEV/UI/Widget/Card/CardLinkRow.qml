import QtQuick
import QtQuick.Layouts
import Velmora.QEV

// The face of a card that leads somewhere: a picture (the children), a title, a caption and a chevron.
RowLayout {
    id: root

    default property alias picture: picture.data
    property alias title: title.text
    property alias caption: caption.text
    // Leaves no gap before the title when there is no picture to show.
    property bool hasPicture: true

    spacing: Theme.space12

    Row {
        id: picture

        visible: root.hasPicture
    }

    VColumn {
        spacing: Theme.space2

        Layout.fillWidth: true
        Layout.preferredWidth: 0

        VLabel {
            id: title

            variant: VLabel.Subtitle
        }

        VLabel {
            id: caption

            variant: VLabel.Caption
        }
    }

    VIcon {
        color: Theme.iconMuted
        name: "chevron-right"
    }
}
