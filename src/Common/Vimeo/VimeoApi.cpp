/*
 * Fetches the description of one video as JSON text, through the text cache or by a direct
 * request. GetVideoFileUrlByVimeoId builds the path and hands it to Request, which picks the route
 * and keeps the last text in m_responseResult. Both routes use PrepareHeaders; a direct reply also
 * passes through ResponseHandler, which sets Status.
 */
#include "Common/Vimeo/VimeoApi.h"

#include "Common/Util/Cache/CloudStorageTextCache.h"
#include "Platform/Core/Log.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Net/Http.h"

namespace Velmora::Common::Vimeo {

namespace {

constexpr auto ApiUrlSetting = "vimeo.apiUrl";
constexpr auto TokenSetting = "vimeo.token";

} // namespace

VimeoApi::VimeoApi(bool cacheResponse)
    : m_cacheResponse(cacheResponse)
{
}

QString VimeoApi::GetVideoFileRequestPath(const QString& videoID)
{
    return "/videos/" + Http::Encode(videoID)
           + "?fields=name,uri,duration,width,height,spatial,play,files,description,pictures";
}

void VimeoApi::PrepareHeaders(HttpRequest& request)
{
    request.headers.Set("Authorization", "bearer " + Environment::Text(TokenSetting).toUtf8());
    request.headers.Set("Accept", "application/vnd.vimeo.*+json;version=3.4");
}

void VimeoApi::ClearVideoFileUrlCache(const QString& videoID)
{
    // The cache is addressed by URL, so this must build exactly the one that Request loads.
    Util::CloudStorageTextCache::ClearCache(Environment::Url(ApiUrlSetting, GetVideoFileRequestPath(videoID)));
}

Task<QString> VimeoApi::GetVideoFileUrlByVimeoId(const QString& videoID)
{
    Status = ResponseStatus::InProgress;
    return Request(GetVideoFileRequestPath(videoID));
}

// The path is taken by value because the caller's temporary is gone once the coroutine first
// waits. As a member task it unwinds instead of resuming when this object is destroyed.
Task<QString> VimeoApi::Request(QString apiPath)
{
    if (Environment::Text(TokenSetting).isEmpty())
        co_return m_responseResult;

    const QUrl url = Environment::Url(ApiUrlSetting, apiPath);
    if (m_cacheResponse)
        m_responseResult = (co_await Util::CloudStorageTextCache::LoadFromCacheOrDownload(url, {}, PrepareHeaders))
                               .value_or(QString());
    else
        ResponseHandler(url, co_await SendRequest(url));
    co_return m_responseResult;
}

Task<HttpResponse> VimeoApi::SendRequest(const QUrl& url)
{
    HttpRequest request = HttpRequest::Get(url);
    PrepareHeaders(request);
    return Http::Send(request);
}

void VimeoApi::ResponseHandler(const QUrl& url, const HttpResponse& response)
{
    m_responseResult = response.Succeeded() ? response.Text() : QString();
    // Error is the starting point, which the 401 and the last branch keep; the others overwrite
    // it.
    Status = ResponseStatus::Error;
    if (response.Succeeded()) {
        Status = ResponseStatus::Success;
    } else if (response.status == 401) {
        Log::Error("[VimeoApi] 401 Unauthorized request. Are you using a valid token?");
    } else if (IsNetworkError(response)) {
        Log::Error("[VimeoApi] It seems like you are not connected to the internet or are having connection problems.");
        Status = ResponseStatus::NerworkError;
    } else {
        Log::Error(url.toString() + " - " + response.Text());
    }
}

} // namespace Velmora::Common::Vimeo
