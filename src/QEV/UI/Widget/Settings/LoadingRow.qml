import QtQuick
import Velmora.QEV

// A spinner that holds the place of a list.
Item {
    implicitHeight: Theme.artLarge

    VSpinner {
        anchors.centerIn: parent
    }
}
