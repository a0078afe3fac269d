import QtQuick
import Velmora.App

Item {
    anchors.fill: parent

    CrashReportClient {
        objectName: "Backtrace"
    }

    StatusBarAdjustment {}

    Managers {}
}
