import QtQuick
import Velmora.QEV

JerseySelectionDialog {
    id: root

    dialogShowHide: RevealShowHide { target: sheet }
    fadeInScript: fade
    jerseySizeEntryPrefab: Component { JerseySizeEntryView {} }
    listContainer: sizes
    toggleGroup: group

    VSheet {
        id: sheet

        title: qsTr("Jersey size")

        onDismissed: root.Close()

        VLabel {
            color: Theme.textSecondary
            text: qsTr("Which size should we have ready for %1?").arg(root.kidName)
        }

        VColumn {
            id: sizes

            spacing: Theme.space8
        }

        Item {
            height: Theme.artLarge
            visible: root.loading

            VSpinner { anchors.centerIn: parent }
        }

        VEmptyState {
            actionText: qsTr("Try Again")
            error: true
            title: qsTr("We couldn't load the sizes")
            visible: root.failed && !root.loading

            onActionClicked: root.FillList()
        }

        VButton {
            busy: root.saving
            enabled: group.active !== null
            text: qsTr("Save")

            onClicked: root.SaveJerseySize()
        }
    }

    ToggleGroup { id: group }

    ContentFadeInView {
        id: fade

        activateOnStart: false
        contentContainer: sizes
    }
}
