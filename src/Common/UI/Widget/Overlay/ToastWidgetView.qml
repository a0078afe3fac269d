import QtQuick
import Velmora.Common

ToastWidget {
    id: root

    anchors.fill: parent
    paddingHor: Theme.space20
    paddingVert: Theme.space12
    toastAnimator: true

    states: State {
        name: "shown"
        when: root.bShow

        PropertyChanges { bubble.opacity: 1 }
    }

    transitions: Transition {
        SequentialAnimation {
            VAnimation { property: "opacity" }
            ScriptAction { script: root.bShow ? root.WaitToClose() : root.Cleanup() }
        }
    }

    TextBubble {
        id: bubble

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.space16 * opacity
        anchors.horizontalCenter: parent.horizontalCenter
        maxTextWidth: Theme.columnWidth(root.width) - 2 * paddingHor
        opacity: 0
        paddingHor: root.paddingHor
        paddingVert: root.paddingVert
        text: root.bodyLabel

        Accessible.name: Labels.ToAccessibleName(text)
        Accessible.role: Accessible.AlertMessage
    }
}
