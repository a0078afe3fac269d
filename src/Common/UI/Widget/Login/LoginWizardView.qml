import QtQuick
import Velmora.Common

LoginWizardController {
    id: root

    property alias greeting: validateOtp.greeting
    property alias loginTransition: validateOtp.loginTransition

    enterEmailStep: enterEmail
    enterOtpStep: enterOtp
    errorBgColor: Theme.danger
    helpNoOtpContactPrompt: qsTr("Still nothing? Write to us and we will help.")
    helpNoOtpEmailSubject: qsTr("My sign-in code did not arrive")
    helpNoOtpInstructionsBase: qsTr("We sent it to $email$. It can take a few minutes to arrive, and may have landed in your spam folder.")
    helpNoOtpTitle: qsTr("No code yet?")
    incorrectEmailStep: incorrectEmail
    normalBgColor: Theme.brand
    optionalSteps: [incorrectEmail]
    orderedWizardSteps: [enterEmail, sendEmail, enterOtp, validateOtp]
    sendEmailStep: sendEmail
    validateOtpStep: validateOtp

    LoginWizardEnterEmailView { id: enterEmail; height: root.height; visible: false; width: root.width; wizard: root }
    LoginWizardSendEmailView { id: sendEmail; height: root.height; visible: false; width: root.width; wizard: root }
    LoginWizardEnterOtpView { id: enterOtp; height: root.height; visible: false; width: root.width; wizard: root }
    LoginWizardValidateOtpView { id: validateOtp; height: root.height; visible: false; width: root.width; wizard: root }
    LoginWizardIncorrectEmailView { id: incorrectEmail; height: root.height; visible: false; width: root.width; wizard: root }
}
