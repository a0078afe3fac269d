import QtQuick
import Velmora.Common

// The inside of any `ScrollView` template: a centred, padded column that scrolls, and its position indicator.
Flickable {
    id: root

    required property ScrollView view
    property alias content: column.data
    readonly property alias column: column
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding
    property alias spacing: column.spacing
    property real sidePadding: Theme.screenMargin
    property real maxContentWidth: Theme.maxContentWidth
    // Whether content that fits can still be pulled.
    property bool alwaysBounce: true

    anchors.fill: parent
    boundsBehavior: Flickable.DragAndOvershootBounds
    clip: true
    contentHeight: column.height
    flickableDirection: alwaysBounce ? Flickable.VerticalFlick : Flickable.AutoFlickIfNeeded
    interactive: view.interactive
    maximumFlickVelocity: 5000
    pixelAligned: true

    VColumn {
        id: column

        bottomPadding: Theme.space24
        topPadding: Theme.cardGap
        width: Math.min(root.width, root.maxContentWidth) - 2 * root.sidePadding
        x: Math.round((root.width - width) / 2)
    }

    Rectangle {
        color: Theme.ink
        height: Math.max(Theme.space32, root.visibleArea.heightRatio * root.height)
        opacity: root.movingVertically && root.contentHeight > root.height ? Theme.disabledOpacity : 0
        parent: root
        radius: width / 2
        width: Theme.space4
        x: root.width - width - Theme.space2
        y: (1 - root.view.verticalNormalizedPosition) * (root.height - height)

        Behavior on opacity {
            VAnimation {}
        }
    }
}
