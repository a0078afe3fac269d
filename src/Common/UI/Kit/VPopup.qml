import QtQuick
import Velmora.Common

// The scrim and panel of a centred popup. Children stack in a column that scrolls when the popup is full.
Item {
    id: root

    default property alias content: scroll.content
    readonly property alias column: scroll.column
    readonly property alias panel: panel
    readonly property alias scrim: scrim
    property alias color: panel.color
    property alias spacing: scroll.spacing
    property real padding: Theme.space24
    // What a screen reader calls the popup: by default the title of the heading it starts with.
    property string title: {
        const children = scroll.column.children;
        for (let index = 0; index < children.length; ++index) {
            const heading = children[index]["title"];
            if (typeof heading === "string" && heading !== "")
                return heading;
        }
        return "";
    }
    // 0 is gone, 1 in place: what the dialog animates.
    property real reveal: 1

    signal dismissed

    anchors.fill: parent

    VScrim {
        id: scrim

        anchors.fill: parent
        opacity: root.reveal

        onTapped: root.dismissed()
    }

    Rectangle {
        id: panel

        anchors.centerIn: parent
        color: Theme.surface
        height: Math.min(scroll.contentHeight, root.height - 2 * Theme.space32)
        opacity: root.reveal
        radius: Theme.radiusSheet
        scale: 0.92 + 0.08 * root.reveal
        width: Math.min(root.width - 2 * Theme.space20, Theme.maxPopupWidth)

        Accessible.name: root.title
        Accessible.role: Accessible.Dialog

        MouseArea {
            anchors.fill: parent
        }

        VScrollView {
            id: scroll

            anchors.fill: parent
            alwaysBounce: false
            bottomPadding: root.padding
            sidePadding: root.padding
            topPadding: root.padding
        }
    }
}
