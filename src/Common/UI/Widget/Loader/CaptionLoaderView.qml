import QtQuick
import Velmora.Common

CaptionLoader {
    id: root

    property bool inverted: false

    fallbackLoadingMessages: [qsTr("Warming up…"), qsTr("Tying shoelaces…"), qsTr("Setting out the cones…")]
    implicitHeight: column.implicitHeight
    implicitWidth: Theme.artHuge

    VColumn {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        opacity: root.bShow ? 1 : 0
        width: root.width

        Behavior on opacity {
            VAnimation {}
        }

        VSpinner {
            color: root.inverted ? Theme.accent : Theme.brand
            running: column.opacity > 0
        }

        VLabel {
            horizontalAlignment: Text.AlignHCenter
            inverted: root.inverted
            text: root.textField
        }
    }
}
