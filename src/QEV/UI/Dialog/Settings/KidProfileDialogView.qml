import QtQuick
import Velmora.QEV

KidProfileDialog {
    id: root

    avatarImage: avatar
    dialogShowHide: RevealShowHide { target: sheet }

    VSheet {
        id: sheet

        title: qsTr("Profile")

        onDismissed: root.CloseButton()

        Item {
            implicitHeight: avatar.height

            AvatarImageView {
                id: avatar

                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.avatarLarge
            }
        }

        VLabel {
            horizontalAlignment: Text.AlignHCenter
            text: root.txtFirstName
            variant: VLabel.Headline
        }

        VLabel {
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            text: root.txtStudentRank
            variant: VLabel.BodyStrong
        }

        VCard {
            color: Theme.canvas
            padding: Theme.space4

            VListRow {
                iconName: "tshirt-crew"
                text: qsTr("Jersey size")
                value: root.txtJerseySize

                onClicked: root.OpenJerseyDialog()
            }
        }
    }
}
