import QtQuick
import QtQuick.Dialogs
// Qt's own dialog crashes without this module; named here, its absence is an ordinary error.
import Qt.labs.folderlistmodel // qmllint disable unused-imports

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
