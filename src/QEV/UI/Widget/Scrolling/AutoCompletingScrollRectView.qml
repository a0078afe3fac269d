import QtQuick
import Velmora.QEV

// Children stack from edge to edge: typically a header, and a pager as high as the view.
AutoCompletingScrollRect {
    id: root

    default property alias content: flick.content
    readonly property alias column: flick.column

    container: flick.column
    flickable: flick

    VFlickable {
        id: flick

        bottomPadding: 0
        boundsBehavior: Flickable.StopAtBounds
        maxContentWidth: root.width
        sidePadding: 0
        spacing: 0
        topPadding: 0
        view: root
    }
}
