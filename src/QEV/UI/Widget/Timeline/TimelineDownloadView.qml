import QtQuick
import Velmora.QEV

TimelineDownload {
    id: root

    // Said after what the button does, so that a screen reader tells one photo's button from another's.
    property string photoName

    implicitHeight: Theme.touchTarget
    implicitWidth: Theme.touchTarget

    VIconButton {
        id: btnDownload

        anchors.fill: parent
        enabled: !root.ongoing
        fillColor: root.complete ? Theme.successSoft : Theme.transparent
        iconColor: root.complete ? Theme.success : Theme.ink
        iconName: root.complete ? "check" : "download"
        opacity: root.ongoing ? 0 : 1
        text: (root.complete ? qsTr("Photo saved") : qsTr("Save photo")) + (root.photoName !== "" ? ", " + root.photoName : "")

        onClicked: root.OnDownload()
    }

    VSpinner {
        anchors.centerIn: parent
        size: Theme.iconMedium
        visible: root.ongoing
    }
}
