import QtQuick
import Velmora.QEV

// The foot of a timeline card: its date and text and, under a photo, the buttons to share and save it.
Item {
    id: root

    property alias date: dateLabel.text
    property alias text: textLabel.text
    property bool hasButtons: true
    readonly property alias download: download
    // Which photo the buttons act on, for a screen reader: its date and text.
    readonly property string photoName: Labels.ToAccessibleName(text !== "" ? date + ", " + text : date)

    signal shareClicked

    implicitHeight: Math.max(texts.implicitHeight + 2 * Theme.space16, Theme.rowHeight)

    VColumn {
        id: texts

        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space2
        width: (root.hasButtons ? buttons.x : root.width - x) - x
        x: Theme.cardPadding

        VLabel {
            id: dateLabel

            variant: VLabel.Overline
        }

        VLabel {
            id: textLabel

            lineHeight: Theme.lineHeightTight
            visible: text !== ""
        }
    }

    Row {
        id: buttons

        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasButtons
        x: root.width - 2 * Theme.touchTarget - Theme.space4

        VIconButton {
            id: btnShare

            iconName: "share-variant"
            text: qsTr("Share photo, %1").arg(root.photoName)

            onClicked: root.shareClicked()
        }

        TimelineDownloadView {
            id: download

            photoName: root.photoName
        }
    }
}
