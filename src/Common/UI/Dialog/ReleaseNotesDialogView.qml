import QtQuick
import Velmora.Common

ReleaseNotesDialog {
    id: root

    categoryHeader: CategoryHeaderView {}
    dialogShowHide: RevealShowHide { target: sheet }
    entryPrefab: ReleaseNotesEntryView {}
    notesContainer: notes

    VSheet {
        id: sheet

        title: qsTr("Release Notes")

        onDismissed: root.CloseDialogFromButton()

        Item {
            implicitHeight: Theme.artHuge
            visible: root.loading

            VSpinner {
                anchors.centerIn: parent
            }
        }

        VEmptyState {
            error: true
            text: qsTr("Please try again later.")
            title: qsTr("The notes could not be loaded")
            visible: root.unavailable && !root.loading
        }

        VColumn {
            id: notes

            spacing: Theme.space8
            visible: !root.loading
        }

        VButton {
            text: qsTr("Load More")
            variant: VButton.Secondary
            visible: root.loadMoreButtonShown && !root.loading

            onClicked: root.Button_LoadMore()
        }
    }
}
