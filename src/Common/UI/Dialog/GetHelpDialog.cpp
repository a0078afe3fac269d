/*
 * Fills the template from one Content and keeps that struct, so that the buttons can later choose
 * between the caller's callbacks and their defaults.
 */
#include "Common/UI/Dialog/GetHelpDialog.h"

#include "Common/Util/SendEmailUtil.h"

namespace Velmora::Common::UI::Dialog {

void GetHelpDialog::Init(Content content)
{
    m_content = std::move(content);
    // Reads from the member, since content has just been moved from.
    m_titleText = m_content.title;
    m_instructionsText = m_content.instructions;
    m_helpPromptText = m_content.helpPrompt;
    if (m_content.actionButtonMessage)
        setProperty("actionButtonText", *m_content.actionButtonMessage);
    if (m_content.helpButtonMessage)
        setProperty("helpButtonText", *m_content.helpButtonMessage);
    if (m_primarySelectable)
        m_primarySelectable->forceActiveFocus();
}

void GetHelpDialog::Button_Action()
{
    if (const auto action = m_content.actionButtonCallback)
        action();
    else
        CloseDialog();
}

void GetHelpDialog::Button_GetHelp()
{
    // An absent subject falls back to the template's default, while an empty one that is present
    // is used as it is.
    if (const auto getHelp = m_content.getHelpCallback)
        getHelp();
    else
        Util::SendEmailUtil::EmailSupport(m_content.supportEmailSubject.value_or(m_defaultSupportSubject), {});
}

void GetHelpDialog::Button_Cancel()
{
    // Copied before closing, so that the call below does not depend on this dialog's members.
    const auto cancel = m_content.cancelCallback;
    CloseDialog();
    if (cancel)
        cancel();
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_GetHelpDialog.cpp"
