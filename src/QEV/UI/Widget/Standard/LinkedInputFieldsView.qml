pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

LinkedInputFields {
    id: root

    property int digits: 6
    property bool inverted: false

    implicitHeight: Theme.inputHeight
    implicitWidth: digits * Theme.touchTarget + (digits - 1) * row.spacing
    linkedInputFields: row

    Row {
        id: row

        spacing: Theme.space8

        Repeater {
            model: root.digits

            VInput {
                required property int index

                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                inverted: root.inverted
                leftPadding: 0
                maximumLength: 1
                rightPadding: 0
                validator: RegularExpressionValidator { regularExpression: /\d?/ }
                width: (root.width + row.spacing) / root.digits - row.spacing

                Accessible.name: qsTr("Digit %1").arg(index + 1)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace && length === 0) {
                        event.accepted = true;
                        root.OnFieldFilled(index);
                    }
                }

                onActiveFocusChanged: activeFocus ? selectAll() : deselect()
                onTextEdited: root.OnFieldFilled(index)
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor

        onClicked: root.OnFieldsTapped()
    }
}
