/*
 * Gives the data tests a common base: a sample accessor, a small cacheable type and a fixture
 * whose Start builds the layer from the bottom up. Environment and sign-in come first, then the
 * managers, then the data sources. The accessor comes last and is handed its source before
 * OnCreated runs. A test can call Start again to act out a restart of the app.
 */
#pragma once

#include "Common/DataLayer/CommonDataAccessor.h"
#include "Common/DataLayer/DataManagers/CommonConfigDataManager.h"
#include "Common/DataLayer/DataManagers/CommonUserDataManager.h"
#include "Common/Manager/CacheManager.h"
#include "Common/Manager/DataLayerManager.h"
#include "Common/Manager/EventManager.h"
#include "Platform/Environment/Environment.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedServer.h"

namespace Velmora::Testing {

/// The accessor of an app that uses the data layer.
class SampleAccessor : public Common::DataLayer::CommonDataAccessor {
public:
    using CommonDataAccessor::OnCreated;

    Common::DataLayer::CommonUserDataManager& UserRef() override { return user; }
    Common::DataLayer::CommonConfigDataManager& ConfigRef() override { return config; }
    // Counts the starts, so that a test can tell whether OnCreated or a retry reached this
    // accessor.
    void Init() override { ++starts; }

    Common::DataLayer::CommonUserDataManager user;
    Common::DataLayer::CommonConfigDataManager config;
    int starts = 0;
};

struct Note : Common::DataLayer::IDataCacheable {
    static constexpr auto TypeName = "Note";
    static FieldTable Fields();

    // The generic cache files a note under this id, so tests can find or delete it there as "a" or
    // "b".
    QString CacheId() const override { return Id; }

    QString Id;
    QString Text;
    std::optional<Timestamp> At;
};

inline FIELD_TABLE(Note, FIELD(Id), FIELD(Text), FIELD(At))

    /// The data layer as such an app sets it up, over the local backend and a scripted server.
    class DataLayerTest : public SceneTest {
protected:
    /// Starts anew, signed in as `address` unless that is empty.
    void Start(const QString& address = "parent@example.com")
    {
        using namespace Common::DataLayer;
        // The accessor goes before the stage with the managers it was set up over. On the first
        // call there is none and the reset does nothing.
        accessor.reset();
        CloseStage();
        Stage();
        Environment::Set(Backend().EnvironmentSettings());
        if (!address.isEmpty())
            KeepSignIn(address);
        DataLayerFlags::Instance().IsCachingEnabled = true;
        Show<QObject>("EventManager {}");
        Show<QObject>("CacheManager {}");
        manager = Show<Common::Manager::DataLayerManager>("DataLayerManager {}");

        firebase = std::make_shared<FirebaseDataSource>();
        firebase->EnvironmentConfig = Common::Config::EnvironmentConfig::FromEnvironmentFile();
        // ASSERT_TRUE returns from the enclosing function, so Start has to be void.
        ASSERT_TRUE(Await(firebase->Init("coach")));
        // http is built over firebase because its requests carry the token of the user signed in
        // there.
        http = std::make_shared<HttpDataSource>(firebase);
        manager->AddDataSource(DataSourceType::Firebase, firebase);
        manager->AddDataSource(DataSourceType::Http, http);

        accessor = std::make_unique<SampleAccessor>();
        accessor->config.InitDataSource(firebase);
        accessor->user.InitDataSource(firebase);
        accessor->OnCreated();
    }

    ScriptedServer server;
    Common::Manager::DataLayerManager* manager = nullptr;
    std::shared_ptr<Common::DataLayer::FirebaseDataSource> firebase;
    std::shared_ptr<Common::DataLayer::HttpDataSource> http;
    std::unique_ptr<SampleAccessor> accessor;
};

} // namespace Velmora::Testing
