import QtQuick
import QtQuick.Dialogs

// The desktop's stand-in for the phone's gallery picker.
FileDialog {
    property bool multiple
    property bool answered
    property list<url> picked

    fileMode: multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
    onAccepted: {
        picked = selectedFiles;
        answered = true;
    }
    onRejected: answered = true
    Component.onCompleted: open()
}
