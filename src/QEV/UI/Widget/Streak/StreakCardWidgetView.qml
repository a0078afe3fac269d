import QtQuick
import QtQuick.Layouts
import Velmora.QEV

StreakCardWidget {
    id: root

    bar: streakBar
    cardBase: frame
    implicitHeight: frame.implicitHeight

    CardContainerWidgetView {
        id: frame

        spacing: Theme.space12

        GraduatedBarView {
            id: streakBar

            iconName: "fire"
            particlesPerSegment: 8
            showProgressLabel: true
            title: qsTr("Attendance streak")
            usePfx: true
        }

        RowLayout {
            spacing: Theme.space8
            visible: root.txtStreakWarningMessage !== ""

            VIcon {
                color: Theme.warning
                name: "clock-alert"
                size: Theme.iconSmall
            }

            VLabel {
                color: Theme.warning
                text: root.txtStreakWarningMessage
                variant: VLabel.CaptionStrong

                Layout.fillWidth: true
            }
        }
    }
}
