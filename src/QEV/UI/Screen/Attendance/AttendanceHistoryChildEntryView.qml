import QtQuick
import QtQuick.Layouts
import Velmora.QEV

AttendanceHistoryChildEntry {
    id: root

    implicitHeight: card.implicitHeight

    ContentFadeInItem {}

    VCard {
        id: card

        anchors.fill: parent
        padding: Theme.space12
        tapName: root.dateAttended + ", " + tags.said

        onClicked: root.Button_OnSelected()

        RowLayout {
            spacing: Theme.space12

            VIconBadge {
                color: root.wasMissed ? Theme.dangerSoft : Theme.successSoft
                iconColor: root.wasMissed ? Theme.danger : Theme.success
                name: root.wasMissed ? "calendar-remove" : "calendar-check"
                size: Theme.touchTarget
            }

            VColumn {
                spacing: Theme.space4

                Layout.fillWidth: true
                Layout.preferredWidth: 0

                VLabel {
                    text: root.dateAttended
                    variant: VLabel.BodyStrong

                    Accessible.ignored: true
                }

                AttendanceTags {
                    id: tags

                    missedText: qsTr("Not Attended")
                    wasMissed: root.wasMissed
                    withoutJersey: root.shirtTag
                }
            }

            VIcon {
                color: Theme.iconMuted
                name: "chevron-right"
            }
        }
    }
}
