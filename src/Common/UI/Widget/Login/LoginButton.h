#pragma once

#include "Common/Config/AuthButtonConfig.h"
#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

/// The sign-in button of one authentication provider.
class LoginButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::Common::Config::AuthButtonConfig*, config)
    VIEW_STATE(QString, text)
    VIEW_STATE(QString, icon)
    VIEW_STATE(QColor, textColor)
    VIEW_STATE(QColor, buttonColor)

public:
    using Action = std::function<void(Model::AuthType)>;

    /// `typeStr` names the provider, in any case. An unknown one hides the button.
    void Initialize(Action handleLoginAction, const QString& typeStr);
    Q_INVOKABLE void Button_Clicked();

protected:
    virtual void ApplyConfig();

    Model::AuthType m_authType = Model::AuthType::email;

private:
    Action m_action;
};

/// The sign-up button of one authentication provider.
class SignUpButton : public LoginButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitializeSignUp(Action handleSignUpAction, const QString& type)
    {
        Initialize(std::move(handleSignUpAction), type);
    }

protected:
    void ApplyConfig() override;
};

} // namespace Velmora::Common::UI::Widget
