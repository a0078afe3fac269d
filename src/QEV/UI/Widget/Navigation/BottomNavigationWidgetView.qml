import QtQuick
import QtQuick.Layouts
import Velmora.QEV

BottomNavigationWidget {
    id: root

    property bool focusShown: true

    activeKidOnlyButtons: [focusButton, timelineButton, progressButton]
    buttons: [homeButton, focusButton, timelineButton, progressButton, menuButton]
    implicitHeight: Theme.bottomBarHeight + DisplayMetrics.bottomInset

    Rectangle {
        color: Theme.surface
        height: root.height
        visible: root.reveal > 0
        width: root.width
        y: (1 - root.reveal) * height

        Accessible.role: Accessible.PageTabList

        VScrim {
            anchors.fill: parent
            color: Theme.transparent
        }

        VDivider {
            width: parent.width
        }

        RowLayout {
            height: Theme.bottomBarHeight
            spacing: 0
            width: parent.width

            BottomNavButtonView {
                id: homeButton

                iconName: "home"
                screenName: ScreenName.Home
                text: qsTr("Home")
            }

            BottomNavButtonView {
                id: focusButton

                iconName: "target"
                screenName: ScreenName.Focus
                text: qsTr("Focus")
                visible: root.focusShown
            }

            BottomNavButtonView {
                id: timelineButton

                iconName: "image-multiple"
                screenName: ScreenName.Timeline
                text: qsTr("Timeline")
            }

            BottomNavButtonView {
                id: progressButton

                iconName: "shield"
                screenName: ScreenName.Progress
                text: qsTr("Progress")
            }

            BottomNavButtonView {
                id: menuButton

                iconName: "menu"
                screenName: ScreenName.Navigation
                text: qsTr("Menu")
            }
        }
    }
}
