/*
 * Serves stored files over one GET route that answers in two ways. Without alt=media it
 * authenticates the caller and returns metadata with a download token; with alt=media that token
 * alone grants the content. The Put functions fill the "files" table that GetObject reads.
 */
#include "LocalBackend/Core/Tokens.h"
#include "LocalBackend/Services/Services.h"

namespace Velmora::LocalBackend {
namespace {

Response GetObject(World& world, const Request& request)
{
    const QString path = request.captures.first();
    // Derived from the path, so it is recomputed on each request and needs no storage.
    const QString token = Tokens::Signature(world, "download " + path);
    const bool wantsContent = request.Query("alt") == "media";
    if (!wantsContent)
        Tokens::Authenticate(world, request);
    else if (request.Query("token") != token)
        throw StatusError(ErrorCode::PermissionDenied, "Permission denied.");

    // Looked up after the access check, so a refused caller does not learn whether the file
    // exists.
    const Value file = world.Get("files", path);
    if (file.IsNull())
        throw StatusError(ErrorCode::NotFound, "Not Found.");
    if (!wantsContent)
        return Response::Json({{"name", path}, {"bucket", ProjectId}, {"downloadTokens", token}});
    // Must come before the text reply: picture entries have neither "text" nor "updated".
    if (file.Contains("picture"))
        return Pictures::Render(request, file["picture"].AsString());
    return Response::File(request, "text/plain; charset=utf-8", file["text"].AsString().toUtf8(),
                          file["updated"].TryTimestamp()->ToDateTime());
}

} // namespace

void ServeStorage(Registry& registry)
{
    Route& route = registry.Serve("GET", QString("/storage/v0/b/") + ProjectId + "/o/([^/]+)", "storage", GetObject);
    route.describe = [](const Request& request) {
        return Operation{{request.Query("alt") == "media" ? "download" : "downloadUrl"},
                         {{"path", request.captures.first()}}};
    };
}

void PutTextFile(World& world, const QString& path, const QString& text)
{
    // GetObject dereferences "updated" as a timestamp, so a text entry needs it.
    world.Put("files", {{"id", path}, {"text", text}, {"updated", Now()}});
}

void PutPictureFile(World& world, const QString& path, const QString& pictureUrl)
{
    world.Put("files", {{"id", path}, {"picture", pictureUrl}});
}

} // namespace Velmora::LocalBackend
