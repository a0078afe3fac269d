#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Net/HttpMessage.h"

#include <QStringList>

#include <stdexcept>

namespace Velmora {

struct GraphQLReply {
    /// Null when the reply had no data.
    Value data;
    /// The messages of the reply's errors, in order.
    QStringList errors;
    /// Also true for an empty list.
    bool hasErrorList = false;
};

/// No GraphQL reply arrived. The message holds "401" or "Unauthorized" only when that was the HTTP status.
class GraphQLException : public std::runtime_error {
public:
    GraphQLException(const QString& message, int httpStatus);
    /// 0 for a connection failure.
    int HttpStatus() const { return m_httpStatus; }

private:
    int m_httpStatus;
};

/// Posts {query, variables} to one GraphQL endpoint.
class GraphQLClient {
public:
    explicit GraphQLClient(QUrl endpoint);

    const QUrl& Endpoint() const { return m_endpoint; }
    HttpHeaders& Headers() { return m_headers; }

    /// Sends with the headers as they are now; the client need not outlive the task. Null variables are left out, and
    /// so is every member that holds null, at any depth: a variable that is not given is not sent. Fails with
    /// `GraphQLException`.
    Task<GraphQLReply> Send(const QString& query, const Value& variables = {}) const;

private:
    QUrl m_endpoint;
    HttpHeaders m_headers;
};

} // namespace Velmora
