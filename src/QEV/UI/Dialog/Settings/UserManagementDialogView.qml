import QtQuick
import Velmora.QEV

UserManagementDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    fadeInScript: ListFadeIn { contentContainer: list }
    isPage: true
    listContainer: list
    userEntryPrefab: Component { UserEntryView {} }

    SettingsFrame {
        id: page

        LoadingRow {
            visible: root.loading
        }

        VColumn {
            id: list

            spacing: Theme.cardGap
        }

        AdultListState {
            error: root.loadFailed
            visible: !root.loading && list.visibleChildren.length === 0

            onActionClicked: root.Refresh()
        }

        VButton {
            enabled: !root.loading && !root.loadFailed
            iconName: "account-plus"
            size: VButton.Large
            text: qsTr("Add User")

            onClicked: root.Btn_AddUser()
        }
    }
}
