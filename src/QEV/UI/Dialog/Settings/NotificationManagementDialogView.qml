import QtQuick
import Velmora.QEV

NotificationManagementDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true
    fadeInScript: fade
    listContainer: rows
    notifEntryPrefab: Component { SettingEntryView {} }

    VPage {
        id: page

        hasBottomBar: false

        VScrollView {
            anchors.fill: parent

            VLabel {
                visible: !root.isEmpty
                text: qsTr("Tell me about")
                variant: VLabel.Overline
            }

            VColumn {
                id: rows

                spacing: Theme.cardGap
            }

            VEmptyState {
                iconName: "bell-off"
                text: qsTr("Your center has no notifications to choose from yet.")
                title: qsTr("Nothing to set")
                visible: root.isEmpty
            }
        }

        ContentFadeInView {
            id: fade

            activateOnStart: false
            contentContainer: rows
        }
    }
}
