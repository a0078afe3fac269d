import QtQuick
import Velmora.Common

// A hairline between rows.
Rectangle {
    color: Theme.hairline
    implicitHeight: Theme.borderThin
    implicitWidth: Theme.borderThin
}
