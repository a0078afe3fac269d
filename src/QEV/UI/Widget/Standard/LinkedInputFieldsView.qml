pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

LinkedInputFields {
    id: root

    property int digits: 6
    property bool inverted: false

    implicitHeight: Theme.inputHeight
    // The boxes stand Theme.space8 apart. Each field reaches halfway into the gaps beside it, and the outer ones as far
    // past the edges, so that a box narrower than a finger still has a whole target.
    implicitWidth: digits * Theme.touchTarget - 2 * Theme.space4
    linkedInputFields: row

    Row {
        id: row

        x: -Theme.space4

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
                frameInset: Theme.space4
                width: (root.width + 2 * Theme.space4) / root.digits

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
