import QtQuick
import QtQuick.Templates as T
import Velmora.Common

// A multi-line text field that grows with its text, with an optional label and error.
T.TextArea {
    id: root

    property string label
    property string errorText
    property bool invalid: errorText !== ""
    // For a field on the brand colour or another dark surface.
    property bool inverted: false
    property color fillColor: Theme.surface

    activeFocusOnTab: true
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontInput
    implicitWidth: Theme.artHuge
    leftPadding: Theme.space16
    rightPadding: Theme.space16
    selectByMouse: true
    selectedTextColor: Theme.textOnDark
    selectionColor: Theme.brand
    bottomPadding: frame.below + Theme.space16
    implicitHeight: Math.max(frame.above + Theme.textAreaHeight + frame.below, contentHeight + topPadding + bottomPadding)
    textFormat: TextEdit.PlainText
    topPadding: frame.above + Theme.space16
    wrapMode: TextEdit.Wrap

    Accessible.description: errorText
    Accessible.name: label !== "" ? label : placeholderText
    Accessible.role: Accessible.EditableText
    Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

    VInputFrame {
        id: frame

        anchors.fill: parent
        errorText: root.errorText
        fillColor: root.fillColor
        focused: root.activeFocus
        invalid: root.invalid
        inverted: root.inverted
        label: root.label
        multiline: true
        placeholder: root.length === 0 && root.preeditText === "" ? root.placeholderText : ""
        placeholderInset: root.leftPadding
        z: -1
    }
}
