import QtQuick
import QtQuick.Templates as T
import Velmora.Common

InputFieldWidget {
    id: root

    property string label
    property alias text: field.text
    readonly property alias field: field

    signal accepted

    defaultInputTextColor: Theme.ink
    defaultOutlineColor: Theme.deselectedGrey
    defaultPlaceholderTextColor: Theme.textSecondary
    implicitHeight: Theme.inputHeight
    implicitWidth: Theme.artHuge
    inputField: field
    invalidColor: Theme.danger
    selectedOutlineColor: Theme.brand

    T.TextField {
        id: field

        anchors.fill: parent
        color: root.inputTextColor
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontInput
        leftPadding: Theme.space16
        rightPadding: Theme.space16
        selectByMouse: true
        selectedTextColor: Theme.textOnDark
        selectionColor: Theme.brand
        topPadding: Theme.space16
        verticalAlignment: TextInput.AlignVCenter

        Accessible.name: root.label
        Accessible.role: Accessible.EditableText

        background: Rectangle {
            border.color: root.outlineColor
            border.width: field.activeFocus ? Theme.borderThick : Theme.borderThin
            color: Theme.surface
            radius: Theme.radiusInput
        }

        onAccepted: root.accepted()
    }

    VLabel {
        property real raised: root.bShow ? 1 : 0

        color: root.placeholderColor
        font.pixelSize: Theme.fontInput
        lineHeight: Theme.lineHeightTight
        maximumLineCount: 1
        scale: 1 - raised * (1 - Theme.fontOverline / Theme.fontInput)
        text: root.label
        transformOrigin: Item.Left
        width: root.width - 2 * x
        x: Theme.space16
        y: (root.height - height) / 2 - raised * Theme.space12

        Accessible.ignored: true

        Behavior on raised {
            VAnimation { duration: Theme.durationFast }
        }
    }
}
