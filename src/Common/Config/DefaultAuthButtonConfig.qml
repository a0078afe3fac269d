import QtQuick
import Velmora.Common

AuthButtonConfig {
    AuthButtonInfo {
        buttonColor: Theme.brand
        icon: "email"
        loginText: qsTr("Sign in with e-mail")
        signupText: qsTr("Sign up with e-mail")
        textColor: Theme.textOnDark
        type: "email"
    }

    AuthButtonInfo {
        buttonColor: Theme.hairline
        icon: "google"
        loginText: qsTr("Sign in with Google")
        signupText: qsTr("Sign up with Google")
        textColor: Theme.ink
        type: "google"
    }

    AuthButtonInfo {
        buttonColor: Theme.ink
        icon: "apple"
        loginText: qsTr("Sign in with Apple")
        signupText: qsTr("Sign up with Apple")
        textColor: Theme.textOnDark
        type: "apple"
    }
}
