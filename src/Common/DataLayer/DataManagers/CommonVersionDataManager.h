#pragma once

#include "Common/DataLayer/CommonDataAccessor.h"
#include "Common/DataLayer/DataManagers/AbstractDataManager.h"

namespace Velmora::Common::DataLayer {

/// Knows the build number, and reports the app's start when it is initialised.
class CommonVersionDataManager : public AbstractDataManager {
public:
    void Init() override
    {
        m_buildNumber = Manager::VersionManagerShared(CommonDataAccessor::Require().BuildNumberInfo).BuildNumber;
        AbstractDataManager::Init();
    }

    QString BuildNumber() const { return m_buildNumber.value_or("unknown"); }

private:
    std::optional<QString> m_buildNumber;
};

} // namespace Velmora::Common::DataLayer
