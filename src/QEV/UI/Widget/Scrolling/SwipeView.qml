import QtQuick
import Velmora.QEV

// Watches the drags on its children, and leaves them their taps and the drags along the other axis.
Swipe {
    id: root

    horizontal: true
    swipeThreshold: Theme.swipeShare

    DragHandler {
        enabled: root.swipeEnabled
        target: null
        xAxis.enabled: root.horizontal
        yAxis.enabled: root.vertical && !root.horizontal

        onActiveChanged: active ? root.OnBeginDrag() : root.OnEndDrag()
        onActiveTranslationChanged: {
            if (active)
                root.OnDrag(Qt.point(activeTranslation.x, activeTranslation.y));
        }
    }
}
