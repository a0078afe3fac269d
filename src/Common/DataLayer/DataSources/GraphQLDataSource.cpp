#include "Common/DataLayer/DataSources/GraphQLDataSource.h"

#include "Common/Util/AnalyticUtils.h"
#include "Platform/Async/Clock.h"

namespace Velmora::Common::DataLayer {
namespace {

GraphQLReply Failure(const QString& message)
{
    return {.errors = {message}, .hasErrorList = true};
}

} // namespace

GraphQLDataSource::GraphQLDataSource(const QUrl& url, std::shared_ptr<FirebaseDataSource> firebase)
    : m_client(url)
    , m_firebase(std::move(firebase))
{
    m_client.Headers().Set("Accept", "application/json");
}

Task<GraphQLReply> GraphQLDataSource::MakeRequest(QString query, Value variables)
{
    const auto token = co_await m_firebase->GetToken();
    if (!token)
        co_return Failure("User is not logged in, cannot make request!");
    m_client.Headers().Set("Authorization", AuthValue(*token));
    try {
        co_return co_await m_client.Send(query, variables);
    } catch (const std::exception& failure) {
        co_return Failure(failure.what());
    }
}

Task<DataResult<Value>> GraphQLDataSource::Fetch(QString path, Value parameters)
{
    const double start = Clock::RealTime();
    const GraphQLReply reply = co_await MakeRequest(path, parameters);
    Util::AnalyticUtils::GatewayResponseTime(path, float((Clock::RealTime() - start) * 1000));
    co_return reply.hasErrorList ? DataResult<Value>(DataLayerError(reply.errors)) : JsonReply(reply.data);
}

DataLayerError GraphQLDataSource::OnUnreadableReply(const DataError& error) const
{
    return {DataLayerErrorType::GraphQL, error.what()};
}

} // namespace Velmora::Common::DataLayer
