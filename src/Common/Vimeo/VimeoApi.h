#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Net/HttpMessage.h"

#include <QObject>

namespace Velmora::Common::Vimeo {

/// Asks the Vimeo REST API for the description of a video, directly or through the text cache.
class VimeoApi : public QObject {
public:
    enum class ResponseStatus { InProgress, Success, NerworkError, Error };

    explicit VimeoApi(bool cacheResponse);

    static QString GetVideoFileRequestPath(const QString& videoID);
    static void PrepareHeaders(HttpRequest& request);
    static void ClearVideoFileUrlCache(const QString& videoID);
    static bool IsNetworkError(const HttpResponse& response) { return response.IsConnectionFailure(); }

    /// The whole reply as JSON text; empty when there is none.
    Task<QString> GetVideoFileUrlByVimeoId(const QString& videoID);
    Task<QString> Request(QString apiPath);

    /// Only direct requests move it beyond `InProgress`.
    ResponseStatus Status = ResponseStatus::InProgress;

private:
    static Task<HttpResponse> SendRequest(const QUrl& url);
    void ResponseHandler(const QUrl& url, const HttpResponse& response);

    QString m_responseResult;
    bool m_cacheResponse;
};

} // namespace Velmora::Common::Vimeo
