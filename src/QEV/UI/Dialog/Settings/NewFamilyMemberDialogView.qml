import QtQuick
import Velmora.QEV

NewFamilyMemberDialog {
    id: root

    dialogShowHide: RevealShowHide { target: sheet }
    emailInput: email.text
    kidChoice: kids

    VSheet {
        id: sheet

        title: qsTr("Add a family member")

        onDismissed: root.CloseDialogFromButton()

        EmailInput {
            id: email

            onAccepted: root.OnSubmit()
        }

        KidChoiceView {
            id: kids
        }

        VButton {
            size: VButton.Large
            text: qsTr("Grant Access")

            onClicked: root.OnSubmit()
        }
    }
}
