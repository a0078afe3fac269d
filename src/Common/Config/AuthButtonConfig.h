#pragma once

#include "Common/Model/AuthType.h"
#include "Platform/Scene/Properties.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace Velmora::Common::Config {

/// The look of one provider's buttons. Its defaults are the look of a provider that has no entry.
class AuthButtonInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The name of an `AuthType`.
    TEMPLATE_PART(QString, type)
    TEMPLATE_SETTING(QString, loginText, "???")
    TEMPLATE_SETTING(QString, signupText, "???")
    TEMPLATE_SETTING(QString, icon)
    TEMPLATE_SETTING(QColor, textColor, Qt::white)
    TEMPLATE_SETTING(QColor, buttonColor, QColor::fromRgbF(0.5, 0.5, 0.5))

    friend class AuthButtonConfig;
};

/// The texts, icon and colours of the sign-in and sign-up button of each provider.
class AuthButtonConfig : public QObject {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_LIST(Velmora::Common::Config::AuthButtonInfo, entries)
    Q_CLASSINFO("DefaultProperty", "entries")

public:
    QString GetLoginText(Model::AuthType type) const { return Find(type).m_loginText; }
    QString GetSignupText(Model::AuthType type) const { return Find(type).m_signupText; }
    /// The icon's name; empty for none.
    QString GetIcon(Model::AuthType type) const { return Find(type).m_icon; }
    QColor GetTextColor(Model::AuthType type) const { return Find(type).m_textColor; }
    QColor GetButtonColor(Model::AuthType type) const { return Find(type).m_buttonColor; }

private:
    const AuthButtonInfo& Find(Model::AuthType type) const;

    AuthButtonInfo m_fallback;
};

} // namespace Velmora::Common::Config
