import QtQuick
import Velmora.QEV

InboxScreen {
    id: root

    showHide: ScreenFade { canvasGroup: root }

    VPage {
        VEmptyState {
            actionText: qsTr("Go Back")
            anchors.fill: parent
            text: qsTr("There are no messages for you right now.")
            title: qsTr("Your inbox is empty")

            onActionClicked: root.Button_Back()
        }
    }
}
