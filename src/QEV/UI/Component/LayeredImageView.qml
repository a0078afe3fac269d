import QtQuick
import Velmora.QEV

// Two layers, a disc under a star unless they are given something else, and the animation "Pop".
LayeredImage {
    id: root

    readonly property alias bottomLayer: lower
    readonly property alias topLayer: upper

    animator: stack
    images: stack
    implicitHeight: Theme.artSmall
    implicitWidth: Theme.artSmall

    Item {
        id: stack

        anchors.fill: parent

        states: State { name: "Pop" }

        transitions: Transition {
            to: "Pop"

            SequentialAnimation {
                VAnimation { target: stack; property: "scale"; to: 1.3; duration: Theme.durationFast }
                VAnimation { target: stack; property: "scale"; to: 1; duration: Theme.durationFast }
                ScriptAction { script: root.AnimationFinishedCallback() }
            }
        }

        ImageLayerView {
            id: lower

            color: Theme.brand
            iconName: "checkbox-blank-circle"
        }

        ImageLayerView {
            id: upper

            anchors.margins: root.width / 4
            color: Theme.white
            iconName: "star"
        }
    }
}
