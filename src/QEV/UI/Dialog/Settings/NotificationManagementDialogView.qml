import QtQuick
import Velmora.QEV

NotificationManagementDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    fadeInScript: ListFadeIn { contentContainer: list }
    isPage: true
    listContainer: list
    notifEntryPrefab: Component { SettingEntryView {} }

    SettingsFrame {
        id: page

        VColumn {
            id: list

            spacing: Theme.cardGap
        }

        VEmptyState {
            iconName: "bell"
            title: qsTr("There is nothing to set yet")
            visible: list.children.length === 0
        }
    }
}
