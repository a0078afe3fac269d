import QtQuick
import Velmora.Common

ChangePasswordDialog {
    id: root

    dialogShowHide: RevealShowHide { target: form }

    PasswordForm {
        id: form

        busy: root.submitting
        errorText: root.errorLabel
        firstIsPassword: true
        firstLabel: qsTr("New password")
        iconName: "key"
        secondLabel: qsTr("Repeat password")
        submitEnabled: root.submitEnabled
        submitText: qsTr("Save Password")
        title: qsTr("Change your password")

        onCancelled: root.CloseDialogFromButton()
        onEdited: (password, confirmation) => root.OnInputChanged(password, confirmation)
        onSubmitted: root.Button_SubmitPasswordChange()
    }
}
