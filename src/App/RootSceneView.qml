import QtQuick
import Velmora.App

Item {
    anchors.fill: parent

    StatusBarAdjustment {}

    Managers {}
}
