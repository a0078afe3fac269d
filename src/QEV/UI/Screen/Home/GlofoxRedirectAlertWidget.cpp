/*
 * Settles on creation which store page suits the device, opens that page on download, and closes
 * the dialogs on dismissal.
 */
#include "QEV/UI/Screen/Home/GlofoxRedirectAlertWidget.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Links.h"
#include "Platform/Environment/Environment.h"

#include <QSysInfo>

namespace Velmora::QEV::UI::Widget {

void GlofoxRedirectAlertWidget::OnCreated()
{
    if (m_androidUrl.isEmpty())
        m_androidUrl = Environment::Text("memberApp.androidUrl");
    if (m_iosUrl.isEmpty())
        m_iosUrl = Environment::Text("memberApp.iosUrl");
    // Every system other than iOS, desktops included, gets the Android address.
    m_storeUrl = QSysInfo::productType() == "ios" ? m_iosUrl : m_androidUrl;
    m_canDownload = !m_storeUrl.trimmed().isEmpty();
}

void GlofoxRedirectAlertWidget::OnDownload()
{
    // The same test as for m_canDownload, so an address of nothing but spaces is not opened even
    // if this is called directly.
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
