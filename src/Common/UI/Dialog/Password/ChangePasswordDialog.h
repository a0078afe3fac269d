/*
 * Exposes to the template the mismatch text, whether submitting is allowed and whether a change is
 * running. Edits must arrive through OnInputChanged before a submit does anything.
 */
#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Sets a new password for the signed-in user.
class ChangePasswordDialog : public AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, errorLabel)
    VIEW_STATE(bool, submitEnabled)
    VIEW_STATE(bool, submitting)

public:
    using AbstractDialog::AbstractDialog;

    void Init();

    Q_INVOKABLE void OnInputChanged(const QString& password, const QString& confirmation);
    Q_INVOKABLE void Button_SubmitPasswordChange();

private:
    // The last password typed, whether or not it matches its confirmation.
    QString m_password;
};

} // namespace Velmora::Common::UI::Dialog
