import QtQuick
import Velmora.QEV

UserManagementDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true
    fadeInScript: fade
    listContainer: adults.rows
    userEntryPrefab: Component { UserEntryView {} }

    VPage {
        id: page

        hasBottomBar: false

        VScrollView {
            anchors.fill: parent

            AdultList {
                id: adults

                failed: root.failed
                isEmpty: root.isEmpty
                loading: root.loading

                onAddClicked: root.Btn_AddUser()
                onRetryClicked: root.Refresh()
            }
        }

        VSpinner {
            anchors.centerIn: parent
            visible: root.loading
        }

        ContentFadeInView {
            id: fade

            activateOnStart: false
            contentContainer: adults.rows
        }
    }
}
