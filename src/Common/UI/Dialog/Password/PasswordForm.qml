import QtQuick
import Velmora.Common

// The popup of both password dialogs: a heading, two inputs, an error line and the buttons.
VPopup {
    id: root

    property alias iconName: heading.iconName
    property alias title: heading.title
    property alias firstLabel: first.label
    property bool firstIsPassword
    property alias secondLabel: second.label
    property alias errorText: error.text
    property alias submitText: submit.text
    property alias submitEnabled: submit.enabled
    property alias busy: submit.busy

    signal edited(string first, string second)
    signal submitted
    signal cancelled

    DialogHeading {
        id: heading
    }

    VInput {
        id: first

        echoMode: root.firstIsPassword ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.firstIsPassword ? Qt.ImhSensitiveData : Qt.ImhEmailCharactersOnly

        onAccepted: second.forceActiveFocus()
        onTextChanged: root.edited(first.text, second.text)
    }

    VInput {
        id: second

        echoMode: TextInput.Password

        onAccepted: root.submitted()
        onTextChanged: root.edited(first.text, second.text)
    }

    // Its line is always there, so that the buttons stay put while the user types.
    VLabel {
        id: error

        color: Theme.danger
        variant: VLabel.CaptionStrong

        VAnnouncement { text: error.text }
    }

    VButton {
        id: submit

        onClicked: root.submitted()
    }

    VButton {
        text: qsTr("Cancel")
        variant: VButton.Ghost

        onClicked: root.cancelled()
    }
}
