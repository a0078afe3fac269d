import QtQuick
import Velmora.Common

// A check box with its `text`; with `radio`, one choice among its siblings.
VTapArea {
    id: root

    property bool radio: false
    property color checkColor: Theme.brand

    accessibleRole: radio ? Accessible.RadioButton : Accessible.CheckBox
    arrowGroup: radio ? parent : null
    autoExclusive: radio
    checkable: true
    leftPadding: box.width + Theme.space12
    verticalPadding: Theme.space8

    contentItem: VLabel {
        opacity: box.opacity
        text: root.text
        verticalAlignment: Text.AlignVCenter

        Accessible.ignored: true
    }

    Rectangle {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        border.color: root.checked ? root.checkColor : Theme.outline
        border.width: Theme.borderThick
        color: root.checked ? root.checkColor : Theme.surface
        height: Theme.iconMedium
        opacity: root.enabled ? 1 : Theme.disabledOpacity
        radius: root.radio ? height / 2 : Theme.radiusSmall
        width: height

        VIcon {
            anchors.centerIn: parent
            color: Theme.white
            name: root.radio ? "checkbox-blank-circle" : "check"
            size: root.radio ? Theme.space12 : Theme.iconSmall
            visible: root.checked
        }
    }
}
