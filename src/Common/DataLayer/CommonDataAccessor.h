#pragma once

#include "Common/DataLayer/DataLayerFlags.h"
#include "Common/Manager/VersionManagerShared.h"
#include "Platform/Scene/Behaviour.h"

namespace Velmora::Common::DataLayer {

class CommonConfigDataManager;
class CommonUserDataManager;

/// How the shared library reaches an app's data managers. An app that uses the data layer derives one.
class CommonDataAccessor : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    /// The first accessor that was created; may be null.
    static CommonDataAccessor* Instance();
    /// Throws `std::logic_error` while there is none.
    static CommonDataAccessor& Require();
    /// `IsCachingEnabled` and `IsProductionEnvironment`.
    static DataLayerFlags& Flags() { return DataLayerFlags::Instance(); }
    static QString LegacyGatewayUrl();

    virtual CommonUserDataManager& UserRef() = 0;
    virtual CommonConfigDataManager& ConfigRef() = 0;
    /// Runs on creation, and again when the user retries a failed start.
    virtual void Init() { m_isInitialized = true; }
    bool IsInitialized() const { return m_isInitialized; }

    /// For an app's accessor to call.
    std::function<void(bool success)> OnInitializationComplete = [](bool) {};
    Manager::BuildNumberInfo BuildNumberInfo = Manager::BuildNumberInfo::OfThisBuild();

protected:
    void OnCreated() override;
    /// The accessor to register.
    virtual CommonDataAccessor* GetInstance() { return this; }

    bool m_isInitialized = false;
};

} // namespace Velmora::Common::DataLayer
