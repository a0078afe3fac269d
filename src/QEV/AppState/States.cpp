#include "QEV/AppState/States.h"

#include "Platform/Device/System.h"
#include "QEV/Util/StateUtils.h"

namespace Velmora::QEV::AppState {

void QevAbstractState::OnBackPressed()
{
    Util::StateUtils::AwaitableBackButtonTask()();
}

void HomeScreenState::OnBackPressed()
{
    Device::Quit();
}

void PreloadScreenState::OnBackPressed()
{
    Device::Quit();
}

} // namespace Velmora::QEV::AppState
