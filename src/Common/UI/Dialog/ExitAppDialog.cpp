/*
 * Quits the app through the platform layer on confirmation, without closing the dialog first.
 */
#include "Common/UI/Dialog/ExitAppDialog.h"

#include "Platform/Device/System.h"

namespace Velmora::Common::UI::Dialog {

void ExitAppDialog::Button_Ok()
{
    Device::Quit();
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_ExitAppDialog.cpp"
