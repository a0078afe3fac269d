#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/GraphQL/Account.h"
#include "QEV/UI/Widget/Standard/Toggles.h"

namespace Velmora::QEV::UI::Widget {

/// One switch of the notification page. A flip is shown and stored at once, and taken back if the gateway refuses it.
class SettingEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::FillHandleToggle*, settingToggle)
    VIEW_STATE(QString, txtTitle)
    VIEW_STATE(QString, txtDescription)

public:
    using Component::Component;

    void Init(const Model::AccountSetting& notificationData);
    Q_INVOKABLE Velmora::Task<> Btn_ToggleOn(bool isOn);

private:
    QString m_internalID;
    bool m_isProcessing = false;
};

} // namespace Velmora::QEV::UI::Widget
