#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Explains a problem and offers an action and an e-mail to support.
class GetHelpDialog : public AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, titleText)
    VIEW_STATE(QString, instructionsText)
    VIEW_STATE(QString, helpPromptText)
    TEMPLATE_SETTING(QString, actionButtonText)
    TEMPLATE_SETTING(QString, helpButtonText)
    TEMPLATE_SETTING(QString, defaultSupportSubject)
    TEMPLATE_SETTING(QQuickItem*, primarySelectable)

public:
    struct Content {
        QString title;
        QString instructions;
        QString helpPrompt;
        // Where one of these is absent, the text of the template stays.
        std::optional<QString> supportEmailSubject;
        std::optional<QString> actionButtonMessage;
        std::optional<QString> helpButtonMessage;
        /// Runs in place of closing the dialog.
        std::function<void()> actionButtonCallback;
        /// Runs in place of opening the e-mail.
        std::function<void()> getHelpCallback;
        std::function<void()> cancelCallback;
    };

    using AbstractDialog::AbstractDialog;

    void Init(Content content);

    Q_INVOKABLE void Button_Action();
    Q_INVOKABLE void Button_GetHelp();
    Q_INVOKABLE void Button_Cancel();

private:
    Content m_content;
};

} // namespace Velmora::Common::UI::Dialog
