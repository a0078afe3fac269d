pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Velmora.Common

// One text field for a numeric code, drawn as a box for each of its `maximumLength` digits.
T.TextField {
    id: root

    activeFocusOnTab: true
    color: Theme.transparent
    implicitHeight: Theme.space64
    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData
    selectByMouse: false
    selectedTextColor: Theme.transparent
    selectionColor: Theme.transparent

    cursorDelegate: Item {}
    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }

    Accessible.role: Accessible.EditableText

    // The marked box is always the next one to fill.
    onCursorPositionChanged: cursorPosition = text.length

    Row {
        id: boxes

        spacing: Theme.space8

        Repeater {
            model: root.maximumLength

            Rectangle {
                id: box

                required property int index

                border.color: Theme.accent
                border.width: root.activeFocus && index === root.length ? Theme.space4 : 0
                color: Theme.surface
                height: root.height
                radius: Theme.radiusInput
                width: (root.width + boxes.spacing) / root.maximumLength - boxes.spacing

                VLabel {
                    anchors.centerIn: parent
                    text: root.text.charAt(box.index)
                    variant: VLabel.Display

                    Accessible.ignored: true
                }
            }
        }
    }
}
