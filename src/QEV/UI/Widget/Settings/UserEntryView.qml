import QtQuick
import QtQuick.Layouts
import Velmora.QEV

UserEntry {
    id: root

    implicitHeight: card.implicitHeight

    ContentFadeInItem {}

    VCard {
        id: card

        tapName: root.txtEmail
        width: root.width

        onClicked: root.Btn_Selected()

        RowLayout {
            spacing: Theme.space12

            VIconBadge {
                name: "account"
            }

            VColumn {
                Layout.fillWidth: true
                spacing: Theme.space2

                VLabel {
                    text: root.txtEmail
                    variant: VLabel.BodyStrong
                }

                VRichLabel {
                    taggedText: root.txtAccess
                    variant: VLabel.Caption
                }
            }

            VIcon {
                color: Theme.iconMuted
                name: "chevron-right"
            }
        }
    }
}
