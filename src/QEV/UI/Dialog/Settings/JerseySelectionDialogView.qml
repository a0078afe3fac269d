import QtQuick
import Velmora.QEV

JerseySelectionDialog {
    id: root

    dialogShowHide: RevealShowHide { target: sheet }
    fadeInScript: ListFadeIn { contentContainer: list }
    jerseySizeEntryPrefab: Component { JerseySizeEntryView {} }
    listContainer: list

    VSheet {
        id: sheet

        title: qsTr("Choose a jersey size")

        onDismissed: root.Close()

        VLabel {
            color: Theme.textSecondary
            text: qsTr("Your center will have the right shirt ready for each new rank.")
        }

        LoadingRow {
            visible: root.loading
        }

        VEmptyState {
            actionText: qsTr("Try Again")
            error: true
            title: qsTr("The sizes could not be loaded")
            visible: root.loadFailed

            onActionClicked: root.LoadSizes()
        }

        VColumn {
            id: list

            spacing: Theme.space8
        }

        VButton {
            busy: root.saving
            enabled: root.hasChoice && !root.saving
            size: VButton.Large
            text: qsTr("Save")
            variant: VButton.Accent

            onClicked: root.SaveJerseySize()
        }
    }
}
