import QtQuick
import Velmora.QEV

AchievementScreen {
    id: root

    showHide: ScreenFade { canvasGroup: root }

    VPage {
        hasBottomBar: false
        headerColor: Theme.canvas

        VEmptyState {
            anchors.fill: parent
            actionText: qsTr("Back")
            iconName: "trophy-award"
            text: qsTr("Ranks and trophies are on the Progress tab.")
            title: qsTr("Achievements")

            onActionClicked: root.Button_Back()
        }
    }
}
