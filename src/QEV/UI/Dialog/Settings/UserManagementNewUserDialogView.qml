import QtQuick
import Velmora.QEV

UserManagementNewUserDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    emailInput: email.text
    isPage: true
    kidChoice: kids
    onEmailInputChanged: CheckSubmtRequirements()

    SettingsFrame {
        id: page

        VCard {
            spacing: Theme.space16

            EmailInput {
                id: email

                onAccepted: root.OnSubmit()
            }

            KidChoiceView {
                id: kids

                onChoiceChanged: root.CheckSubmtRequirements()
            }
        }

        VButton {
            busy: root.loading
            enabled: root.isKidSelected && root.isEmailEntered
            size: VButton.Large
            text: qsTr("Grant Access")

            onClicked: root.OnSubmit()
        }
    }
}
