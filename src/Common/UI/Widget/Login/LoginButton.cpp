/*
 * Initialize turns the provider's name into a type, which selects the look from the config and is
 * passed to the action on each click.
 */
#include "Common/UI/Widget/Login/LoginButton.h"

#include "Platform/Core/Log.h"

namespace Velmora::Common::UI::Widget {

void LoginButton::Initialize(Action handleLoginAction, const QString& typeStr)
{
    m_action = std::move(handleLoginAction);
    if (const auto type = ParseEnum<Model::AuthType>(typeStr)) {
        m_authType = *type;
        // Needs m_authType to be set already. The call is virtual, so a SignUpButton gets its own
        // text.
        ApplyConfig();
    } else {
        Log::Error(Format("Unhandled button type: {0}", typeStr));
        setVisible(false);
    }
}

void LoginButton::Button_Clicked()
{
    if (m_action)
        m_action(m_authType);
}

void LoginButton::ApplyConfig()
{
    m_text = m_config->GetLoginText(m_authType);
    m_textColor = m_config->GetTextColor(m_authType);
    m_icon = m_config->GetIcon(m_authType);
    m_buttonColor = m_config->GetButtonColor(m_authType);
}

void SignUpButton::ApplyConfig()
{
    // Runs first, because it also writes the login text that is replaced below.
    LoginButton::ApplyConfig();
    m_text = m_config->GetSignupText(m_authType);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoginButton.cpp"
