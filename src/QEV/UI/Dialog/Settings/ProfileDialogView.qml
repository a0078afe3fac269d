import QtQuick
import Velmora.QEV

ProfileDialog {
    id: root

    childContainer: list
    dialogShowHide: RevealShowHide { target: sheet }
    profileChildEntryPrefab: Component { ProfileChildEntryView {} }

    VSheet {
        id: sheet

        title: qsTr("Your kids")

        onDismissed: root.CloseDialogFromButton()

        VColumn {
            id: list

            spacing: Theme.space8
        }

        VEmptyState {
            iconName: "account-multiple"
            text: qsTr("Your center can link your kids to this account.")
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
