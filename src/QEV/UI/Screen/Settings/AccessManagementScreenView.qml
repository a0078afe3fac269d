import QtQuick
import Velmora.QEV

AccessManagementScreen {
    id: root

    fadeIn: fade
    familyContainer: adults.rows
    familyMemberPrefab: Component { AccessFamilyEntryView {} }
    headerTitle: qsTr("Family Access")
    loader: spinner
    showHide: ScreenFade { canvasGroup: root }

    VPage {
        hasBottomBar: false

        VScrollView {
            anchors.fill: parent

            AdultList {
                id: adults

                failed: root.failed
                isEmpty: root.isEmpty
                loading: spinner.isLoading

                onAddClicked: root.OnAddUserBtn()
                onRetryClicked: root.Refresh()
            }
        }

        LoaderWidgetView {
            id: spinner

            anchors.centerIn: parent
        }

        ContentFadeInView {
            id: fade

            activateOnStart: false
            contentContainer: adults.rows
        }
    }
}
