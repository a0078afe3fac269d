/*
 * Keeps the last typed credentials, the success callback and the current attempt between the
 * template's calls. Init sets the callback and clears the error; submitting stays disabled until
 * OnInputChanged has seen both fields filled.
 */
#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Signs in with an e-mail address and a password.
class PasswordLoginDialog : public AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, errorLabel)
    VIEW_STATE(bool, submitEnabled)

public:
    using AbstractDialog::AbstractDialog;

    void Init(std::function<void()> onLoginSuccess = {});

    Q_INVOKABLE void OnInputChanged(const QString& email, const QString& password);
    Q_INVOKABLE void Button_AttemptEmailLogin();

private:
    QString m_email;
    QString m_password;
    std::function<void()> m_loginSuccessAction;
    // Doubles as the lock against a second tap: a new attempt starts only once this one is done.
    Task<> m_attempt;
};

} // namespace Velmora::Common::UI::Dialog
