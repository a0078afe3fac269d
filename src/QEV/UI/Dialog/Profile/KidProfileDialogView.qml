import QtQuick
import Velmora.QEV

KidProfileDialog {
    id: root

    dialogShowHide: RevealShowHide { target: sheet }
    avatarImage: avatar

    VSheet {
        id: sheet

        title: qsTr("Profile")

        onDismissed: root.CloseButton()

        AvatarImageView {
            id: avatar

            size: Theme.artMedium
        }

        VColumn {
            spacing: Theme.space4

            VLabel {
                horizontalAlignment: Text.AlignHCenter
                text: root.txtFirstName
                variant: VLabel.Headline
            }

            VLabel {
                color: Theme.brand
                horizontalAlignment: Text.AlignHCenter
                text: root.txtStudentRank
                variant: VLabel.BodyStrong
            }
        }

        VCard {
            color: Theme.canvas
            padding: 0

            VListRow {
                iconName: "tshirt-crew"
                text: qsTr("Jersey size")
                value: root.txtJerseySize

                onClicked: root.OpenJerseyDialog()
            }
        }
    }
}
