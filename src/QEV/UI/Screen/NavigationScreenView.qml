import QtQuick
import Velmora.QEV

NavigationScreen {
    id: root

    activeKidOnlyScreens: [assessment, attendance, trophies]
    developerOnlyScreens: [developer]
    headerTitle: qsTr("Menu")
    showHide: ScreenFade { canvasGroup: root }

    VPage {
        VScrollView {
            anchors.fill: parent

            VCard {
                padding: Theme.space4
                spacing: 0

                NavigationButtonView {
                    id: assessment

                    iconName: "clipboard-check"
                    screen: root
                    targetScreen: ScreenName.AssessmentResults
                    text: qsTr("Assessment")
                    tint: Theme.mental
                }

                NavigationButtonView {
                    iconName: "rocket"
                    screen: root
                    targetScreen: ScreenName.GettingStarted
                    text: qsTr("Getting Started")
                    tint: Theme.purplePower
                }

                NavigationButtonView {
                    iconName: "play-circle"
                    screen: root
                    targetScreen: ScreenName.VideoLibrary
                    text: qsTr("Video Library")
                    tint: Theme.characterRed
                }

                NavigationButtonView {
                    id: attendance

                    iconName: "calendar-check"
                    screen: root
                    targetScreen: ScreenName.AttendanceHistory
                    text: qsTr("Attendance History")
                    tint: Theme.physicalInk
                }

                NavigationButtonView {
                    id: trophies

                    iconName: "trophy"
                    screen: root
                    targetScreen: ScreenName.TrophyCase
                    text: qsTr("Trophy Case")
                    tint: Theme.activeOrange
                }
            }

            VCard {
                padding: Theme.space4
                spacing: 0

                NavigationButtonView {
                    iconName: "account-multiple"
                    screen: root
                    targetScreen: ScreenName.AccessManagement
                    text: qsTr("Family Access")
                }

                NavigationButtonView {
                    iconName: "settings"
                    screen: root
                    targetScreen: ScreenName.Settings
                    text: qsTr("Settings")
                }

                NavigationButtonView {
                    iconName: "shopping"
                    screen: root
                    targetScreen: ScreenName.Shop
                    text: qsTr("Shop")
                }

                VListRow {
                    iconName: "new-box"
                    text: qsTr("Release Notes")

                    onClicked: root.Button_OpenReleaseNotes()
                }

                NavigationButtonView {
                    id: developer

                    iconName: "code-tags"
                    screen: root
                    targetScreen: ScreenName.DevOptions
                    text: qsTr("Developer Options")
                }
            }
        }
    }
}
