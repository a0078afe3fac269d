#include "LocalBackend/Server.h"

#include "LocalBackend/Core/Listener.h"
#include "LocalBackend/Core/Tokens.h"
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Async/PendingWork.h"
#include "Platform/Async/Waits.h"
#include "Platform/Data/Json.h"

#include <QTcpSocket>

namespace Velmora::LocalBackend {
namespace {

constexpr qsizetype MaxRememberedRequests = 5000;
constexpr auto PushPath = "/push";

Task<> ReplyLater(QTcpSocket* socket, Response response, double seconds)
{
    // Goes as soon as the client gives up, not only when the socket is deleted.
    const auto excuse = std::make_shared<std::optional<PendingWork::Excuse>>(std::in_place);
    QObject::connect(socket, &QTcpSocket::disconnected, [excuse] { excuse->reset(); });
    co_await WaitRealSeconds(seconds);
    excuse->reset();
    Listener::Reply(socket, response);
}

Operation Describe(const Route& route, const Request& request)
{
    const auto byService = [&] { return Operation{{route.service}, TryParseJson(request.body).value_or(Value())}; };
    if (!route.describe)
        return byService();
    try {
        return route.describe(request);
    } catch (const std::runtime_error&) {
        // A malformed request goes by the name of its service.
        return byService();
    }
}

Value WithoutSecrets(Value arguments)
{
    for (const char* key :
         {"password", "oneTimePassword", "plainPin", "pin", "token", "idToken", "app_instance_id_token"}) {
        if (arguments.Contains(key))
            arguments.Set(key, "(hidden)");
    }
    return arguments;
}

Response Run(const Route& route, World& world, const Request& request, std::optional<FaultMode> fault)
{
    try {
        if (fault == FaultMode::Refuse)
            throw Refusal("refused", "The server turned the request down.");
        if (fault == FaultMode::Unauthenticated)
            throw StatusError(ErrorCode::Unauthenticated, "Unauthenticated");
        return route.handler(world, request);
    } catch (const Refusal& refusal) {
        return route.refuse ? route.refuse(refusal) : Response::Error({ErrorCode::PermissionDenied, refusal.what()});
    } catch (const StatusError& error) {
        return Response::Error(error);
    } catch (const std::exception& error) {
        return Response::Error({ErrorCode::Internal, error.what()});
    }
}

} // namespace

Server::Server(World world, quint16 port)
    : m_world(std::move(world))
    , m_port(port)
{
    Resume();
    ServeAuth(m_registry);
    ServeFunctions(m_registry);
    ServeGateway(m_registry);
    ServeRemoteConfig(m_registry);
    ServeFirestore(m_registry);
    ServeStorage(m_registry);
    ServePictures(m_registry);
    ServeVideos(m_registry);
    ServeTelemetry(m_registry);
    ServeSignInCodes(m_registry, [this](const QString& address, const QString& code) {
        m_lastCode = code;
        if (m_codeListener)
            m_codeListener(address, code);
    });
    ServeControl();
    RegisterFeatures(m_registry);
}

Server::~Server() = default;

QString Server::Origin() const
{
    return "http://127.0.0.1:" + QString::number(m_port);
}

Value Server::EnvironmentSettings() const
{
    const auto at = [this](const char* path) { return QString(Origin() + path); };
    return {
        {"environment", "Local"},
        {"firebase",
         {{"apiKey", ApiKey},
          {"appId", "1:1:local:1"},
          {"databaseUrl", Origin()},
          {"messageSenderId", "1"},
          {"projectId", ProjectId},
          {"storageBucket", ProjectId},
          {"analyticsSecret", ApiKey},
          {"endpoints",
           {{"auth", at("/auth")},
            {"token", at("/auth")},
            {"functions", at("/functions")},
            {"installations", at("/config")},
            {"remoteConfig", at("/config")},
            {"firestore", at("/firestore")},
            {"storage", at("/storage")},
            {"analytics", at("/analytics")},
            {"push", at(PushPath)}}}}},
        {"gatewayUrl", at("/gateway")},
        {"legacyGatewayUrl", at("/legacy-gateway/v1")},
        {"legacyGatewayUrlDev", at("/legacy-gateway/v1")},
        {"legacyGatewayUrlLive", at("/legacy-gateway/v1")},
        {"hygraphEndpoint", at("/ranks")},
        {"supportEmail", "support@example.com"},
        {"developerEmail", "developer@example.com"},
        {"avatarHost", "avatars.example.com"},
        {"mixpanelUrl", at("/mixpanel")},
        {"mixpanelToken", ApiKey},
        {"crashReportUrl", at("/crash-reports")},
        {"vimeo", {{"apiUrl", at("/vimeo")}, {"token", VideoApiToken}, {"marker", "vimeo.com/"}}},
    };
}

void Server::SetRemoteConfig(const QString& key, const Value& value)
{
    PutRemoteConfig(m_world, key, value);
}

void Server::Stop()
{
    m_listener.reset();
}

void Server::Resume()
{
    if (m_listener)
        return;
    m_listener = std::make_unique<Listener>(m_port, std::bind_front(&Server::Receive, this));
    m_port = m_listener->Port();
}

QList<ReceivedRequest> Server::Requests(const QString& name) const
{
    QList<ReceivedRequest> matches = m_requests;
    matches.removeIf([&](const ReceivedRequest& request) {
        return !name.isEmpty() && request.operation != name && request.service != name;
    });
    return matches;
}

ValueList Server::Events(const QString& service) const
{
    ValueList events;
    for (const ReceivedRequest& request : Requests(service))
        events << request.arguments["events"].AsList();
    return events;
}

QString Server::KeptSignIn(const QString& address)
{
    const Value user = m_world.Find("users", "email", address);
    if (user.IsNull())
        throw std::invalid_argument("No user has the address " + address.toStdString());
    return ToJsonText({{"userId", user["id"]},
                       {"email", address},
                       {"displayName", user["displayName"]},
                       {"refreshToken", Tokens::Issue(m_world, Tokens::Kind::Refresh, user["id"].AsString())}});
}

void Server::Push(const Value& message)
{
    m_pushes << message;
    DeliverPushes();
}

void Server::DeliverPushes()
{
    m_pushListeners.removeIf(
        [](const QTcpSocket* socket) { return !socket || socket->state() != QAbstractSocket::ConnectedState; });
    if (m_pushes.isEmpty() || m_pushListeners.isEmpty())
        return;
    const Response response = Response::Json({{"messages", std::exchange(m_pushes, {})}});
    for (QTcpSocket* socket : std::exchange(m_pushListeners, {}))
        Listener::Reply(socket, response);
}

void Server::ServeControl()
{
    const auto command = [this](const char* method, const char* path, std::function<void(const Request&)> act) {
        m_registry.Serve(method, path, "control", [act](World&, const Request& request) {
            act(request);
            return Response::Json(ValueMap());
        });
    };
    command("POST", "/control/faults",
            [this](const Request& request) { AddFault(Fault::FromValue(request.JsonObject())); });
    command("DELETE", "/control/faults", [this](const Request&) { ClearFaults(); });
    command("POST", "/control/push", [this](const Request& request) { Push(request.JsonObject()); });
    m_registry.Serve("GET", "/control/requests", "control", [this](World&, const Request&) {
        ValueList list;
        for (const auto& [service, operation, arguments, http] : std::as_const(m_requests)) {
            list << Value{{"service", service},
                          {"operation", operation},
                          {"method", QString(http.method)},
                          {"path", http.url.path()},
                          {"arguments", WithoutSecrets(arguments)}};
        }
        return Response::Json(list);
    });
}

void Server::Receive(QTcpSocket* socket, Request request)
{
    const QString path = request.url.path(QUrl::FullyEncoded);
    if (path == PushPath) {
        m_pushListeners << socket;
        return DeliverPushes();
    }
    const auto route = std::ranges::find_if(m_registry.routes, [&](const Route& candidate) {
        return candidate.method == request.method && candidate.path.match(path).hasMatch();
    });
    if (route == m_registry.routes.end())
        return Listener::Reply(socket, Response::Error({ErrorCode::NotFound, "Nothing is served at this address."}));
    for (const QString& group : route->path.match(path).capturedTexts().mid(1))
        request.captures << QUrl::fromPercentEncoding(group.toUtf8());

    const std::optional<Fault> fault = route->service == "control" ? std::nullopt : Note(*route, request);
    const std::optional<FaultMode> mode = fault ? std::optional(fault->mode) : std::nullopt;
    if (mode == FaultMode::Drop)
        socket->disconnectFromHost();
    else if (mode == FaultMode::Delay)
        ReplyLater(socket, Answer(*route, request, mode), fault->delaySeconds);
    else
        Listener::Reply(socket, Answer(*route, request, mode), mode == FaultMode::Cut);
}

std::optional<Fault> Server::Note(const Route& route, const Request& request)
{
    const Operation operation = Describe(route, request);
    if (m_requests.size() == MaxRememberedRequests)
        m_requests.removeFirst();
    m_requests.append({route.service, operation.names.value(0), operation.arguments, request});
    return m_faults.Take(route.service, operation.names);
}

Response Server::Answer(const Route& route, const Request& request, std::optional<FaultMode> fault)
{
    if (fault == FaultMode::Http500)
        return {500, {}, "Internal Server Error"};
    if (fault == FaultMode::Garbage)
        return {200, {}, "<html>{[: \xff\xfe not what was asked for"};
    Response response = Run(route, m_world, request, fault);
    if (response.headers.Get("Content-Type") == "application/json")
        response.body.replace("{origin}", Origin().toLatin1());
    return response;
}

} // namespace Velmora::LocalBackend
