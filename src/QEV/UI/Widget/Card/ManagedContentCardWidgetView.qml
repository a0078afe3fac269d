import QtQuick
import Velmora.QEV

ManagedContentCardWidget {
    id: root

    cardBase: frame
    implicitHeight: frame.implicitHeight

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        VLabel {
            color: Theme.textSecondary
            text: root.message
        }
    }
}
