/*
 * Declares the object behind an `HttpTransfer`, which holds the request as redirects rewrite it,
 * the current reply and what has been received. It has to be created with `new`, as it ends with
 * `deleteLater()`.
 */
#pragma once

#include "Platform/Async/PendingWork.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/HttpMessage.h"

#include <QFile>
#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

namespace Velmora {

/// Carries one request through its redirects to a response, and then deletes itself.
class HttpExchange : public QObject {
public:
    HttpExchange(QNetworkAccessManager* network, HttpRequest request, QObject* parent);
    ~HttpExchange() override;

    Task<HttpResponse> Response() const { return m_outcome.GetTask(); }
    float Progress() const { return m_progress; }
    void Fail(HttpResponse::Result result, const QString& error);

private:
    void Send();
    void Receive();
    void OnFinished();
    void Redirect(const QUrl& target);
    void Finish(HttpResponse response);
    void DropReply();
    int Status() const;
    Task<> WatchForSilence();

    QNetworkAccessManager* m_network;
    HttpRequest m_request;
    // Null before the first `Send` and after `DropReply`; `Receive` and `Status` need it set.
    QNetworkReply* m_reply = nullptr;
    QByteArray m_body;
    // Declared after `m_request`, as the constructor takes its path from there.
    QFile m_file;
    float m_progress = 0;
    double m_lastActivity = 0;
    int m_redirects = 0;
    TaskSource<HttpResponse> m_outcome;
    std::optional<PendingWork> m_pending;
};

} // namespace Velmora
