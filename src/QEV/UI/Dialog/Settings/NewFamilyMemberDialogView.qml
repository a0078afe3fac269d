import QtQuick
import Velmora.QEV

NewFamilyMemberDialog {
    id: root

    dialogShowHide: RevealShowHide { target: sheet }
    emailInput: form.email
    kidContainer: form.kids
    kidTogglePrefab: Component { KidToggleEntryView {} }

    VSheet {
        id: sheet

        title: qsTr("Add an adult")

        onDismissed: root.CloseDialogFromButton()

        InvitationForm {
            id: form

            hasKids: root.hasKids

            onAccepted: root.OnSubmit()
        }

        VButton {
            text: qsTr("Grant Access")

            onClicked: root.OnSubmit()
        }
    }
}
