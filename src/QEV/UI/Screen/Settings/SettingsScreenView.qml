import QtQuick
import Velmora.QEV

SettingsScreen {
    id: root

    showHide: ScreenFade { canvasGroup: root }

    SettingsFrame {
        VCard {
            padding: Theme.space4
            spacing: 0

            VListRow {
                iconName: "account-circle"
                text: qsTr("Account & membership")

                onClicked: root.Btn_Accounts()
            }

            VListRow {
                iconName: "account-multiple"
                text: qsTr("User Management")

                onClicked: root.Btn_UserManagement()
            }

            VListRow {
                iconName: "bell"
                text: qsTr("Notifications")

                onClicked: root.Btn_Notifications()
            }
        }

        VCard {
            padding: Theme.space4
            spacing: 0

            VListRow {
                iconName: "help-circle"
                text: qsTr("Help center")

                onClicked: root.Btn_Help()
            }

            VListRow {
                iconName: "new-box"
                text: qsTr("Release Notes")
                value: root.versionText

                onClicked: root.Btn_Version()
            }
        }

        VButton {
            iconName: "logout"
            text: qsTr("Sign Out")
            variant: VButton.Outline

            onClicked: root.Logout()
        }
    }
}
