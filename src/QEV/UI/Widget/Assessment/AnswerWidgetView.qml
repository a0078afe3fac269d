import QtQuick
import Velmora.QEV

AnswerWidget {
    id: root

    implicitHeight: button.implicitHeight
    selectedFadeDuration: Theme.secondsNormal

    VTapArea {
        id: button

        anchors.fill: parent
        implicitHeight: Math.max(Theme.rowHeight, caption.implicitHeight + Theme.space24)
        radius: Theme.radiusInput
        text: root.label

        background: Rectangle {
            border.color: Theme.hairline
            color: Qt.tint(Theme.surface, Qt.alpha(Theme.brand, root.selection))
            radius: button.radius
        }

        onClicked: root.Button_Answer()

        VLabel {
            id: caption

            anchors.centerIn: parent
            color: Qt.tint(Theme.ink, Qt.alpha(Theme.textOnDark, root.selection))
            text: root.label
            variant: VLabel.BodyStrong
            width: root.width - 2 * Theme.cardPadding

            Accessible.ignored: true
        }
    }
}
