import QtQuick
import Velmora.QEV

// A row with a tick or, with `iconSprites`, a tile with its icon over its text.
MultipleChoiceAnswerOption {
    id: root

    readonly property bool iconsEnabled: icon !== ""
    readonly property color textColor: isOn ? Theme.brand : locked ? Theme.textPlaceholder : Theme.ink

    implicitHeight: Math.max(Theme.touchTarget, label.y + label.height + Theme.space12)

    Rectangle {
        anchors.fill: parent
        border.color: root.isOn ? Theme.brand : Theme.hairline
        border.width: Theme.borderThick
        color: root.isOn ? Theme.brandSoft : root.locked ? Theme.canvas : Theme.surface
        radius: Theme.radiusInput
    }

    VIcon {
        id: mark

        color: root.isOn ? Theme.brand : Theme.iconMuted
        name: root.iconsEnabled ? root.icon : root.exclusive ? (root.isOn ? "check-circle" : "checkbox-blank-circle-outline")
                                                             : (root.isOn ? "checkbox-marked" : "checkbox-blank-outline")
        size: root.iconsEnabled ? Theme.iconLarge : Theme.iconMedium
        x: root.iconsEnabled ? (root.width - width) / 2 : Theme.space12
        y: Theme.space12
    }

    VLabel {
        id: label

        color: root.textColor
        horizontalAlignment: root.iconsEnabled ? Text.AlignHCenter : Text.AlignLeft
        text: root.text
        variant: root.iconsEnabled ? VLabel.CaptionStrong : VLabel.BodyStrong
        width: root.width - x - Theme.space4
        x: root.iconsEnabled ? Theme.space4 : Theme.space48
        y: root.iconsEnabled ? Theme.space48 : mark.y + Theme.space2

        Accessible.ignored: true
    }

    VTapArea {
        accessibleRole: root.exclusive ? Accessible.RadioButton : Accessible.CheckBox
        anchors.fill: parent
        arrowGroup: root.exclusive ? root.parent : null
        checked: root.isOn
        enabled: !root.locked
        radius: Theme.radiusInput
        text: root.text

        onClicked: root.OnTapped()
    }
}
