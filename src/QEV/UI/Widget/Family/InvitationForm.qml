import QtQuick
import Velmora.QEV

// The address and the choice of kids for a grant. Toggles go into `kids`.
VColumn {
    id: root

    readonly property alias kids: kids
    readonly property alias email: input.text
    property bool hasKids
    signal accepted
    spacing: Theme.space16

    VLabel {
        color: Theme.textSecondary
        text: qsTr("They will be able to view progress, submit assessments and rate classes.")
    }

    VInput {
        id: input

        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        label: qsTr("Email address")
        placeholderText: qsTr("name@example.com")

        onAccepted: root.accepted()
    }

    VLabel {
        text: qsTr("Kids to share")
        variant: VLabel.Overline
    }

    VColumn {
        id: kids

        spacing: 0
    }

    VLabel {
        visible: !root.hasKids
        text: qsTr("Only a kid's account holder can invite other adults.")
    }
}
