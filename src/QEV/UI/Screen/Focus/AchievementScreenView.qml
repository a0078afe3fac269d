import QtQuick
import Velmora.QEV

AchievementScreen {
    id: root

    showHide: ScreenFade { canvasGroup: root }

    VPage {
        VEmptyState {
            anchors.fill: parent
            iconName: "trophy-award"
            text: qsTr("Ranks and trophies are on the Progress tab.")
            title: qsTr("Achievements")
        }
    }
}
