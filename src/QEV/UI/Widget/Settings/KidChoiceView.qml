import QtQuick
import Velmora.QEV

KidChoice {
    id: root

    kidContainer: kids
    kidTogglePrefab: Component { KidToggleEntryView {} }
    implicitHeight: column.implicitHeight

    VColumn {
        id: column

        spacing: Theme.space4
        width: root.width

        VLabel {
            text: qsTr("Who may they follow?")
            variant: VLabel.Overline
        }

        VColumn {
            id: kids

            spacing: 0
        }

        VLabel {
            text: root.hasKids ? qsTr("They can see progress and photos, take assessments and rate classes.")
                               : qsTr("Only a kid's parent can invite others.")
            variant: VLabel.Caption
        }
    }
}
