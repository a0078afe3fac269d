import QtQuick
import Velmora.Common

// A vertical scroll view whose children stack in a centred, padded `VColumn` (`column`, the container for rows).
ScrollView {
    id: root

    default property alias content: flick.content
    readonly property alias column: flick.column
    readonly property alias contentHeight: flick.contentHeight
    property alias sidePadding: flick.sidePadding
    property alias maxContentWidth: flick.maxContentWidth
    property alias alwaysBounce: flick.alwaysBounce
    property alias topPadding: flick.topPadding
    property alias bottomPadding: flick.bottomPadding
    property alias spacing: flick.spacing

    container: flick.column
    flickable: flick

    VFlickable {
        id: flick

        view: root
    }
}
