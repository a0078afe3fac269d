#pragma once

#include "Common/DataLayer/DataSources/CloudDataSource.h"
#include "Common/DataLayer/DataSources/GraphQLDataSource.h"
#include "Common/DataLayer/DataSources/HttpDataSource.h"

namespace Velmora::Common::DataLayer {

/// Base of the data managers, each of which groups one area's operations over the sources it was given.
class AbstractDataManager : public QObject {
public:
    /// Must have been given the sources that an operation uses before that runs.
    void InitDataSource(std::shared_ptr<FirebaseDataSource> firebase, std::shared_ptr<GraphQLDataSource> gateway = {},
                        std::shared_ptr<HttpDataSource> http = {})
    {
        m_firebase = std::move(firebase);
        m_googleCloud = std::make_shared<CloudDataSource>(m_firebase);
        if (gateway)
            m_gateway = std::move(gateway);
        if (http)
            m_http = std::move(http);
    }

    virtual void Init() { IsInitialized = true; }
    virtual void Cleanup() {}

    bool IsInitialized = false;

protected:
    AbstractDataManager() = default;

    std::shared_ptr<FirebaseDataSource> m_firebase;
    std::shared_ptr<CloudDataSource> m_googleCloud;
    std::shared_ptr<GraphQLDataSource> m_gateway;
    std::shared_ptr<HttpDataSource> m_http;
};

// Areas in which the apps share no operation; each derives its own manager.
class CommonAssessmentDataManager : public AbstractDataManager {};
class CommonClassSessionDataManager : public AbstractDataManager {};
class CommonSupportTicketDataManager : public AbstractDataManager {};

} // namespace Velmora::Common::DataLayer
