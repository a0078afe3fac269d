import QtQuick
import Velmora.Common

PreloaderWidget {
    id: root

    implicitHeight: Theme.artHuge

    Rectangle {
        anchors.fill: parent
        color: Theme.brand
    }

    VColumn {
        anchors.centerIn: parent
        width: Theme.columnWidth(root.width)

        VLogo {
            SequentialAnimation on scale {
                VAnimation { from: 0; to: 1 }
                ScriptAction { script: root.TransitInComplete() }
            }
        }

        VLabel {
            id: motto

            horizontalAlignment: Text.AlignHCenter
            inverted: true
            opacity: 0
            text: qsTr("Every class. Every win.")
            variant: VLabel.Title

            SequentialAnimation {
                running: root.tMantra

                VAnimation { target: motto; property: "opacity"; to: 1 }
                ScriptAction { script: root.MantraComplete() }
            }
        }
    }
}
