import QtQuick
import Velmora.QEV

TrackingPip {
    id: root

    implicitHeight: Theme.space32
    implicitWidth: Theme.space32

    VIconBadge {
        anchors.centerIn: parent
        color: root.checked ? Theme.success : Theme.track
        iconColor: Theme.white
        name: root.checked ? "check" : ""
        size: Theme.space32

        VLabel {
            anchors.centerIn: parent
            text: root.indexText
            variant: VLabel.CaptionStrong
            visible: !root.checked
        }
    }
}
