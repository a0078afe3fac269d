import QtQuick
import Velmora.QEV

ProfileDialog {
    id: root

    dialogShowHide: RevealShowHide { target: sheet }
    childContainer: kids
    profileChildEntryPrefab: Component { ProfileChildEntryView {} }

    VSheet {
        id: sheet

        title: qsTr("Your kids")

        onDismissed: root.CloseDialogFromButton()

        VColumn {
            id: kids

            spacing: Theme.space8
        }

        VEmptyState {
            iconName: "account-multiple"
            text: qsTr("Ask your center to add your kids to this account.")
            title: qsTr("No kids yet")
            visible: root.noKidsMessage
        }

        VButton {
            iconName: "logout"
            text: qsTr("Sign Out")
            variant: VButton.Ghost

            onClicked: root.Button_SignOut()
        }
    }
}
