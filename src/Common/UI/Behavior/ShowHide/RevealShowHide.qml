import QtQuick
import Velmora.Common

// Shows and hides a dialog by animating the `reveal` of its `VSheet` or `VPopup`.
AnimatorShowHide {
    id: root

    required property Item target
    property bool bShow: false

    readonly property Animation animation: SequentialAnimation {
        VAnimation {
            id: slide

            property: "reveal"
            target: root.target
        }

        ScriptAction {
            script: root.ReportEnd(root.bShow)
        }
    }

    animator: root

    onBShowChanged: {
        animation.stop();
        slide.to = bShow ? 1 : 0;
        animation.start();
    }
    Component.onCompleted: target["reveal"] = 0
}
