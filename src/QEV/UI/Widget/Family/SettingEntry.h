#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/GraphQL/Account.h"
#include "QEV/UI/Widget/Standard/Toggles.h"

namespace Velmora::QEV::UI::Widget {

/// The switch of one account setting. A flip is stored at once, and taken back when the gateway does not accept it.
class SettingEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::FillHandleToggle*, settingToggle)
    VIEW_STATE(QString, txtTitle)
    VIEW_STATE(QString, txtDescription)

public:
    using Component::Component;

    void Init(const Model::AccountSetting& notificationData);
    Q_INVOKABLE void Btn_ToggleOn(bool isOn);

private:
    void SetProcessing(bool processing);

    QString m_internalID;
    bool m_isProcessing = false;
};

} // namespace Velmora::QEV::UI::Widget
