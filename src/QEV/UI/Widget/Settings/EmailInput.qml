import QtQuick
import Velmora.QEV

// The address of the adult who is being invited.
VInput {
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
    label: qsTr("Their e-mail")
    placeholderText: qsTr("name@example.com")
}
