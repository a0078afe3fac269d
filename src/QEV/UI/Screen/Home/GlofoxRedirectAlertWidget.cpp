#include "QEV/UI/Screen/Home/GlofoxRedirectAlertWidget.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Links.h"

#include <QSysInfo>

namespace Velmora::QEV::UI::Widget {

void GlofoxRedirectAlertWidget::OnCreated()
{
    m_storeUrl = QSysInfo::productType() == "ios" ? m_iosUrl : m_androidUrl;
}

void GlofoxRedirectAlertWidget::OnDownload()
{
    if (m_storeUrl.trimmed().isEmpty())
        return;
    Log::Info("Opening app store URL " + m_storeUrl);
    Device::OpenUrl(m_storeUrl);
}

void GlofoxRedirectAlertWidget::OnDismiss(bool)
{
    Log::Info("Close");
    Common::Manager::DialogManager::Instance()->CloseAll();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_GlofoxRedirectAlertWidget.cpp"
