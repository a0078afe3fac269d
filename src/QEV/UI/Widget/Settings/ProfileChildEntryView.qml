import QtQuick
import QtQuick.Layouts
import Velmora.QEV

ProfileChildEntry {
    id: root

    avatarImage: avatar
    implicitHeight: card.implicitHeight

    VCard {
        id: card

        color: root.activeTag ? Theme.brandSoft : Theme.canvas
        padding: Theme.space12
        // One kid among the others of the switcher, heard as chosen while shown.
        arrowGroup: root.parent
        checked: root.activeTag
        tapName: root.firstName
        tapRole: Accessible.RadioButton
        width: root.width

        onClicked: root.Button_OnSelected()

        RowLayout {
            spacing: Theme.space12

            AvatarImageView {
                id: avatar

                size: Theme.avatarMedium
            }

            VColumn {
                Layout.fillWidth: true
                spacing: Theme.space2

                VLabel {
                    maximumLineCount: 1
                    text: root.firstName
                    variant: VLabel.Subtitle
                }

                VLabel {
                    maximumLineCount: 1
                    text: root.studioName
                    variant: VLabel.Caption
                }
            }

            VIcon {
                color: Theme.brand
                name: "check-circle"
                visible: root.activeTag
            }

            VIconButton {
                fillColor: Theme.surface
                iconName: "account-circle"
                text: qsTr("Profile of %1").arg(root.firstName)

                onClicked: root.ButtonLoadChildProfile()
            }
        }
    }
}
