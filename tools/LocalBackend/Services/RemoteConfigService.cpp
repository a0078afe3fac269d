#include "LocalBackend/Core/Tokens.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Data/Json.h"

namespace Velmora::LocalBackend {
namespace {

Value AuthToken(World& world, const QString& installationId)
{
    return {{"token", Tokens::Signature(world, "installation " + installationId)}, {"expiresIn", "604800s"}};
}

QString RefreshToken(World& world, const QString& installationId)
{
    return Tokens::Signature(world, "installation refresh " + installationId);
}

Response Install(World& world, const Request& request)
{
    const QString id = request.JsonObject()["fid"].AsString();
    if (request.headers.Get("x-goog-api-key") != ApiKey || id.size() != 22)
        throw StatusError(ErrorCode::InvalidArgument, "The API key or the installation id is not valid.");
    return Response::Json(
        {{"fid", id}, {"refreshToken", RefreshToken(world, id)}, {"authToken", AuthToken(world, id)}});
}

Response Renew(World& world, const Request& request)
{
    if (request.Credential() != RefreshToken(world, request.captures.first()))
        throw StatusError(ErrorCode::Unauthenticated, "The installation is not known.");
    return Response::Json(AuthToken(world, request.captures.first()));
}

Response Fetch(World& world, const Request& request)
{
    if (request.Query("key") != ApiKey || request.JsonObject()["app_instance_id"].AsString().isEmpty())
        throw StatusError(ErrorCode::InvalidArgument, "The API key or the installation id is not valid.");
    ValueMap entries;
    for (const Value& entry : world.All("remoteConfig"))
        entries.Set(entry["id"].AsString(), entry["text"]);
    // The port is part of the tag, because entries may hold the backend's address.
    const QByteArray etag
        = "etag-" + QByteArray::number(static_cast<qulonglong>(qHash(ToJson(entries) + request.headers.Get("Host"))));
    const bool isKnown = request.headers.Get("If-None-Match") == etag;
    Response response
        = Response::Json(isKnown ? Value{{"state", "NO_CHANGE"}} : Value{{"entries", entries}, {"state", "UPDATE"}});
    response.headers.Set("ETag", etag);
    return response;
}

} // namespace

void ServeRemoteConfig(Registry& registry)
{
    const QString project = QString("/config/v1/projects/") + ProjectId;
    registry.Serve("POST", project + "/installations", "installations", Install);
    registry.Serve("POST", project + "/installations/([^/]+)/authTokens:generate", "installations", Renew);
    registry.Serve("POST", project + "/namespaces/firebase:fetch", "remoteConfig", Fetch);
}

void PutRemoteConfig(World& world, const QString& key, const Value& value)
{
    if (value.IsNull())
        world.Remove("remoteConfig", key);
    else
        world.Put("remoteConfig", {{"id", key}, {"text", value.ToText()}});
}

} // namespace Velmora::LocalBackend
