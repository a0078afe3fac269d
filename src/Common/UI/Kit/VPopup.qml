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
    // What a screen reader calls the popup: by default its first heading, else its first text.
    property string title: root.firstText(scroll.column, true) || root.firstText(scroll.column, false)

    function firstText(item: Item, headingOnly: bool): string {
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index];
            const text = child["title"] || (child["heading"] || !headingOnly ? child["text"] : "");
            if (typeof text === "string" && text !== "" && child.visible)
                return text;
            const below = root.firstText(child, headingOnly);
            if (below !== "")
                return below;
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

        Accessible.name: Labels.ToAccessibleName(root.title)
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
