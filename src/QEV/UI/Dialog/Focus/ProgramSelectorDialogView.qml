pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

ProgramSelectorDialog {
    id: root

    dialogShowHide: RevealShowHide { target: sheet }
    elementPrefab: Component { ChecklistItemWidgetView {} }
    programContainer: rows
    toggleGroup: ToggleGroup { id: group }

    VSheet {
        id: sheet

        title: qsTr("Choose a program")

        onDismissed: root.CloseDialogFromButton()

        VColumn {
            id: rows

            spacing: 0
        }

        VLabel {
            color: Theme.textSecondary
            text: qsTr("No programs could be loaded.")
            visible: rows.children.length === 0
        }

        VButton {
            enabled: group.active !== null
            size: VButton.Large
            text: qsTr("Done")

            onClicked: root.Done()
        }
    }
}
