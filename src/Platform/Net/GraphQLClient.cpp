/*
 * Builds a GraphQL request, posts it through `Http::Send` and sorts the outcome. An answer in
 * GraphQL form becomes a `GraphQLReply`, even if it lists errors, and anything else becomes a
 * `GraphQLException`.
 */
#include "Platform/Net/GraphQLClient.h"

#include "Platform/Net/Http.h"

namespace Velmora {
namespace {

// An account with its kids and their attendances is the largest reply.
constexpr qsizetype MaxReplyBytes = 16 << 20;

Task<GraphQLReply> Exchange(HttpRequest request)
{
    request.maxBodyBytes = MaxReplyBytes;
    const HttpResponse response = co_await Http::Send(std::move(request));
    const Value body = response.Json();
    // Many servers answer an operation that they cannot validate with 400 and an ordinary list of errors.
    const bool isRejectedOperation = response.status == 400 && body["errors"].Size() > 0;
    // A 400 with a filled error list goes on as a reply. A 400 without one, or a 500 even with
    // one, throws.
    if (!response.Succeeded() && !isRejectedOperation)
        throw GraphQLException(response.error, response.status);
    if (!body.IsMap())
        throw GraphQLException("The server's reply could not be read", response.status);

    GraphQLReply reply{body["data"], {}, body["errors"].IsList()};
    for (const Value& error : body["errors"].AsList())
        reply.errors << error["message"].AsString("Unknown error");
    co_return reply;
}

} // namespace

GraphQLException::GraphQLException(const QString& message, int httpStatus)
    : std::runtime_error(message.toStdString())
    , m_httpStatus(httpStatus)
{
}

GraphQLClient::GraphQLClient(QUrl endpoint)
    : m_endpoint(std::move(endpoint))
{
}

Task<GraphQLReply> GraphQLClient::Send(const QString& query, const Value& variables) const
{
    Value body{{"query", query}};
    if (!variables.IsNull())
        body.Set("variables", WithoutNulls(variables));
    HttpRequest request = HttpRequest::PostJson(m_endpoint, body);
    // Set after `PostJson`, so a client header of the same name replaces the one set there.
    for (const auto& [name, value] : m_headers.Fields())
        request.headers.Set(name, value);
    // The request is moved into the coroutine, which therefore needs nothing of the client while
    // it waits.
    return Exchange(std::move(request));
}

} // namespace Velmora
