#include "Common/DataLayer/DataSources/HttpDataSource.h"

#include "Common/Manager/BacktraceManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Json.h"
#include "Platform/Net/Http.h"

namespace Velmora::Common::DataLayer {
namespace {

std::pair<QString, QString> GetMethodAndParamStringFromParams(Value parameters)
{
    const auto key = HttpDataSource::HttpMethodParameterName;
    const QString method = parameters.Contains(key) ? parameters[key].AsString() : "GET";
    parameters.Remove(key);
    return {method, ToJsonText(parameters)};
}

std::optional<DataLayerError> CheckHttpResponseForErrors(const HttpResponse& response, const QString& path,
                                                         const QString& body)
{
    if (response.status / 100 == 2)
        return std::nullopt;

    const QString name = Http::StatusText(response.status).remove(' ');
    const QString message = Format(
        "Received HTTP Error Response\n code={0} {1} body={2} request path={3} request body={4}", response.status,
        name.isEmpty() ? QString::number(response.status) : name, response.Text(), path, body);
    Log::Error(message);
    if (auto* crashReports = Manager::BacktraceManager::Instance())
        crashReports->SendReport(message);
    return DataLayerError(DataLayerErrorType::Http, message);
}

} // namespace

Task<DataResult<QByteArray>> HttpDataSource::GetDataAsByteArray(QString path, Value parameters)
{
    using Result = DataResult<QByteArray>;
    if (const auto error = co_await SetupHttpRequest(path))
        co_return Result(*error);

    const auto [method, body] = GetMethodAndParamStringFromParams(parameters);
    const HttpResponse response = co_await MakeHttpRequest(path, body, method);
    if (response.status == 0)
        throw std::runtime_error(response.error.toStdString());
    if (const auto error = CheckHttpResponseForErrors(response, path, body))
        co_return Result(*error);
    if (response.body.isEmpty())
        co_return Result(DataLayerError(DataLayerErrorType::Http, "The response body is empty!"));
    co_return Result(std::make_shared<QByteArray>(response.body), false);
}

Task<DataResult<Value>> HttpDataSource::Fetch(QString path, Value parameters)
{
    const auto bytes = co_await GetDataAsByteArray(path, parameters);
    try {
        co_return bytes.Error ? DataResult<Value>(*bytes.Error) : JsonReply(ParseJson(*bytes.Data));
    } catch (const DataError& error) {
        co_return DataResult<Value>(OnUnreadableReply(error));
    }
}

DataLayerError HttpDataSource::OnUnreadableReply(const DataError& error) const
{
    Log::Exception(error);
    return {DataLayerErrorType::Serialization, error.what()};
}

Task<std::optional<DataLayerError>> HttpDataSource::SetupHttpRequest(QString path)
{
    if (path.isEmpty())
        co_return DataLayerError(DataLayerErrorType::Http, "Cannot get data from an empty path");
    co_return (co_await AttemptSetToken()).Error;
}

Task<DataResult<>> HttpDataSource::AttemptSetToken()
{
    const auto token = co_await m_firebase->GetToken();
    if (!token)
        co_return DataResult<>({DataLayerErrorType::Auth, "Could not retrieve a valid token"});
    if (token->isEmpty() || !HttpHeaders::IsValidValue(token->toUtf8())) {
        Log::Exception(std::invalid_argument("The identity token is no valid header value."));
        co_return DataResult<>({DataLayerErrorType::Auth, "The auth token was invalid"});
    }
    m_authorization = token->toUtf8();
    co_return DataResult<>();
}

Task<HttpResponse> HttpDataSource::MakeHttpRequest(const QString& path, const QString& body,
                                                   const QString& method) const
{
    HttpRequest request = HttpRequest::Get(QUrl(path));
    if (method == "POST" || method == "PUT" || method == "PATCH") {
        request = HttpRequest::Post(QUrl(path), "text/plain; charset=utf-8", body.toUtf8());
        request.method = method.toLatin1();
    } else if (method == "DELETE") {
        request.method = "DELETE";
    } else if (method != "GET") {
        Log::Error("Unrecognized HTTP method " + method + ", defaulting to GET");
    }
    request.headers.Set("Authorization", m_authorization);
    request.maxBodyBytes = 16 << 20;
    return Http::Send(request);
}

} // namespace Velmora::Common::DataLayer
