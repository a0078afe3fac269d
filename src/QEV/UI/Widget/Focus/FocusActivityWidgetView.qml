import QtQuick
import QtQuick.Layouts
import Velmora.QEV

FocusActivityWidget {
    id: root

    readonly property color homeworkColor: Theme.purplePower
    readonly property color inClassColor: Theme.info

    footer: practice
    implicitHeight: card.implicitHeight
    tagWidget: status

    VCard {
        id: card

        tapName: root.isEmpty ? "" : root.mainTitle
        width: root.width

        onClicked: root.OpenDetailScreen()

        RowLayout {
            spacing: Theme.space4

            IconCaption {
                color: root.isHomework ? root.homeworkColor : root.inClassColor
                font.letterSpacing: 0
                iconName: root.isHomework ? "home" : "account-multiple"
                text: root.labelText

                Layout.fillWidth: true
            }

            ActivityStatusTagWidgetView { id: status }
        }

        RowLayout {
            visible: !root.isEmpty

            VLabel {
                text: root.mainTitle
                variant: VLabel.Title

                Accessible.ignored: true
                Layout.fillWidth: true
            }

            VIcon {
                color: Theme.iconMuted
                name: "chevron-right"
            }
        }

        VLabel {
            bottomPadding: practice.visible ? Theme.space4 : 0
            color: Theme.textSecondary
            text: root.isEmpty ? root.noActivityBodyText : root.mainBody
            visible: text !== ""
        }

        VDivider { visible: practice.visible }

        ActivityFooterView { id: practice }
    }
}
