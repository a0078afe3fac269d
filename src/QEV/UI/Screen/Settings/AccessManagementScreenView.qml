import QtQuick
import Velmora.QEV

AccessManagementScreen {
    id: root

    fadeIn: ListFadeIn { contentContainer: list }
    familyContainer: list
    familyMemberPrefab: Component { AccessFamilyEntryView {} }
    headerTitle: qsTr("Family Access")
    loader: spinner
    showHide: ScreenFade { canvasGroup: root }

    SettingsFrame {
        VLabel {
            color: Theme.textSecondary
            text: qsTr("These adults can sign in with their own address and follow your kids.")
            visible: list.visibleChildren.length > 0
        }

        VColumn {
            id: list

            spacing: Theme.cardGap
        }

        AdultListState {
            error: root.loadFailed
            visible: !root.loading && list.visibleChildren.length === 0

            onActionClicked: root.Refresh()
        }

        VButton {
            enabled: !root.loading && !root.loadFailed
            iconName: "account-plus"
            size: VButton.Large
            text: qsTr("Add Family Member")

            onClicked: root.OnAddUserBtn()
        }
    }

    LoaderWidgetView {
        id: spinner

        anchors.centerIn: parent
    }
}
