#pragma once

#include "Common/DataLayer/DataSources/FirebaseDataSource.h"
#include "Platform/Net/GraphQLClient.h"

namespace Velmora::Common::DataLayer {

/// Sends a request's endpoint as a GraphQL query, and its data as the variables, in the signed-in user's name.
class GraphQLDataSource : public IDataSource {
public:
    GraphQLDataSource(const QUrl& url, std::shared_ptr<FirebaseDataSource> firebase);

    DataSourceType GetDataSourceType() const override { return DataSourceType::GraphQL; }

    /// A missing sign-in and a failed exchange come back as the reply's one error.
    Task<GraphQLReply> MakeRequest(QString query, Value variables);
    static QByteArray AuthValue(const QString& token) { return "Bearer " + token.toUtf8(); }

protected:
    Task<DataResult<Value>> Fetch(QString path, Value parameters) override;
    DataLayerError OnUnreadableReply(const DataError& error) const override;

private:
    GraphQLClient m_client;
    std::shared_ptr<FirebaseDataSource> m_firebase;
};

} // namespace Velmora::Common::DataLayer
