import QtQuick
import QtQuick.Templates as T
import Velmora.Common

// A one-line text field with an optional label and error. `VTextArea` is its multi-line twin.
T.TextField {
    id: root

    property string label
    property string errorText
    property bool invalid: errorText !== ""
    // For a field on the brand colour or another dark surface.
    property bool inverted: false
    property color fillColor: Theme.surface
    // Space between each side and the drawn box, so that a narrow box keeps a wide target.
    property real frameInset: 0
    readonly property string fieldName: label !== "" ? label : placeholderText
    // Qt gives no name to a field that hides what is typed, so there the description names it too.
    readonly property string accessibleDescription: echoMode === TextInput.Normal || fieldName === "" ? errorText
        : errorText === "" ? fieldName : fieldName + ". " + errorText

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
    bottomPadding: frame.below
    implicitHeight: frame.above + Theme.inputHeight + frame.below
    topPadding: frame.above
    verticalAlignment: TextInput.AlignVCenter

    Accessible.description: accessibleDescription
    Accessible.name: fieldName
    Accessible.role: Accessible.EditableText
    // Qt puts the placeholder there once accessibility is on.
    Accessible.onDescriptionChanged: if (Accessible.description !== accessibleDescription) describe.restart()

    Timer {
        id: describe

        interval: 0

        onTriggered: root.Accessible.description = root.accessibleDescription
    }

    VInputFrame {
        id: frame

        anchors.fill: parent
        anchors.leftMargin: root.frameInset
        anchors.rightMargin: root.frameInset
        errorText: root.errorText
        fillColor: root.fillColor
        focused: root.activeFocus
        invalid: root.invalid
        inverted: root.inverted
        label: root.label
        multiline: false
        placeholder: root.length === 0 && root.preeditText === "" ? root.placeholderText : ""
        placeholderInset: root.leftPadding
        z: -1
    }
}
