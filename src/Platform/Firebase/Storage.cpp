/*
 * Looks up a file's metadata with the user's authorization and builds from it a download address
 * that carries its own token. The lookup and the resulting address share the same object path.
 */
#include "Platform/Firebase/Storage.h"

#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Platform/Net/Http.h"

namespace Velmora::Firebase {

Storage::Storage(App* app)
    : QObject(app)
    , m_app(app)
{
}

Task<QUrl> Storage::GetDownloadUrl(QString path)
{
    constexpr auto Endpoint = "firebase.endpoints.storage";
    // Drops empty segments, so "/a//b.png" becomes "a/b.png", while "/" leaves nothing and throws.
    const QString name = path.split('/', Qt::SkipEmptyParts).join('/');
    if (name.isEmpty())
        throw FirebaseException(ErrorCode::InvalidArgument, "The storage path names no file");
    const QString object = "/v0/b/" + Http::Encode(m_app->Options().storageBucket) + "/o/" + Http::Encode(name);
    const HttpResponse response
        = co_await m_app->GetAuth()->SendAuthorized(HttpRequest::Get(Environment::Url(Endpoint, object)), "Firebase");

    // The tokens are one comma-separated text, of which the first is taken. A file without a token
    // fails like a rejected request.
    const QString token = response.Json()["downloadTokens"].AsString().section(',', 0, 0);
    if (!response.Succeeded() || token.isEmpty())
        throw FirebaseException::FromResponse(response);
    co_return Environment::Url(Endpoint, object + "?alt=media&token=" + Http::Encode(token));
}

} // namespace Velmora::Firebase
