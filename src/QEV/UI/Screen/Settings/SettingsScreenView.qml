import QtQuick
import Velmora.QEV

SettingsScreen {
    id: root

    showHide: ScreenFade { canvasGroup: root }

    VPage {
        hasBottomBar: false

        VScrollView {
            anchors.fill: parent

            VCard {
                padding: Theme.space4
                spacing: 0

                VListRow {
                    iconName: "account"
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
                    subtitle: root.versionText
                    iconName: "new-box"
                    text: qsTr("Release Notes")

                    onClicked: root.Btn_Version()
                }
            }

            VCard {
                padding: Theme.space4
                spacing: 0

                VListRow {
                    chevron: false
                    iconColor: Theme.danger
                    iconFill: Theme.dangerSoft
                    textColor: Theme.danger
                    iconName: "logout"
                    text: qsTr("Sign Out")

                    onClicked: root.Logout()
                }
            }
        }
    }
}
