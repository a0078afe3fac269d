import QtQuick
import Velmora.QEV

// Scrolls one child that is larger than the view both ways.
ScrollDoubleAxisHelper {
    id: root

    default property alias content: holder.data

    scroll: view

    ScrollView {
        id: view

        anchors.fill: parent
        container: holder
        flickable: flick

        Flickable {
            id: flick

            anchors.fill: parent
            clip: true
            contentHeight: holder.childrenRect.height
            contentWidth: holder.childrenRect.width
            interactive: false

            Item {
                id: holder
            }
        }
    }

    DragHandler {
        target: null

        onActiveChanged: {
            if (!active)
                root.OnEndDrag();
        }
        onActiveTranslationChanged: {
            if (active)
                root.OnDrag(Qt.point(activeTranslation.x, activeTranslation.y));
        }
    }
}
