/*
 * Keeps the one accessor through which shared code reaches an app's data managers. Creation
 * registers it and then starts it; `Require()` fails until that has happened.
 */
#include "Common/DataLayer/CommonDataAccessor.h"

#include "Common/DataLayer/DataManagers/CommonConfigDataManager.h"
#include "Common/Model/CommonConfig.h"
#include "Platform/Core/AppStatic.h"

namespace Velmora::Common::DataLayer {
namespace {

AppStatic<QPointer<CommonDataAccessor>> instance;

} // namespace

CommonDataAccessor* CommonDataAccessor::Instance()
{
    return *instance;
}

CommonDataAccessor& CommonDataAccessor::Require()
{
    if (!Instance())
        throw std::logic_error("The app has no data accessor.");
    return *Instance();
}

QString CommonDataAccessor::LegacyGatewayUrl()
{
    using namespace Model::CommonConfig;
    return Require().ConfigRef().GetStringConfigValue(Flags().IsProductionEnvironment ? LegacyGatewayUrlLive
                                                                                      : LegacyGatewayUrlDev);
}

void CommonDataAccessor::OnCreated()
{
    // A later accessor is neither registered nor initialised while the first lives. The `QPointer`
    // turns null when that one is destroyed.
    if (Instance())
        return;
    *instance = GetInstance();
    // Runs after registration, because managers started here may call `Require()`.
    Init();
}

} // namespace Velmora::Common::DataLayer

#include "moc_CommonDataAccessor.cpp"
