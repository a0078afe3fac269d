import QtQuick
import Velmora.App

Item {
    anchors.fill: parent

    Managers {}
}
