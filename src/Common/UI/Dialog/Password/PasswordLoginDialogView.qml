import QtQuick
import Velmora.Common

PasswordLoginDialog {
    id: root

    dialogShowHide: RevealShowHide { target: form }

    PasswordForm {
        id: form

        errorText: root.errorLabel
        firstLabel: qsTr("E-mail address")
        iconName: "lock"
        secondLabel: qsTr("Password")
        submitEnabled: root.submitEnabled
        submitText: qsTr("Sign In")
        title: qsTr("Sign in with a password")

        onCancelled: root.CloseDialogFromButton()
        onEdited: (email, password) => root.OnInputChanged(email, password)
        onSubmitted: root.Button_AttemptEmailLogin()
    }
}
