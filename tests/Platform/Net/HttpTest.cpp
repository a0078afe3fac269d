/*
 * Checks the HTTP layer and the GraphQL client on top of it against real sockets on loopback. Most
 * tests set the reply of a scripted server, send a request and look at both ends: the result that
 * the caller gets and the requests that the server recorded. The rest use faults of the local
 * backend. Changes to the reply or the request stay in force until replaced, so the steps within a
 * test build on each other.
 */
#include "Platform/Net/Http.h"

#include "Platform/Async/Clock.h"
#include "Platform/Device/Files.h"
#include "Platform/Net/GraphQLClient.h"
#include "Support/ScriptedServer.h"
#include "Support/TestBase.h"

#include <QThread>

namespace Velmora::Testing {

using LocalBackend::FaultMode;
using Result = HttpResponse::Result;

class HttpTest : public TestBase {
protected:
    HttpResponse Send(const HttpRequest& request) { return Await(Http::Send(request)); }

    ScriptedServer server;
};

TEST_F(HttpTest, APostWhoseConnectionClosesWithoutAReplyArrivesOnce)
{
    Backend().AddFault({"crashReports", FaultMode::Drop});
    const HttpResponse response = Send(HttpRequest::PostJson(Backend().Origin() + "/crash-reports", ValueMap()));

    EXPECT_EQ(response.result, Result::ConnectionError);
    // Exactly one: the server may have acted on the post before the connection closed, so sending
    // it again could do the work twice.
    EXPECT_EQ(Backend().Requests("crashReports").size(), 1);
}

TEST_F(HttpTest, AKeptAliveConnectionThatTheServerClosedDoesNotFailTheNextPost)
{
    server.reply.headers["connection"] = "keep-alive";
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(Send(HttpRequest::PostJson(server.Url(), round)).Succeeded());
        // Gives the server's close time to arrive. The sleep does not run this thread's event
        // loop, so the client may not have noticed it when the next post begins.
        QThread::msleep(20);
    }
    // Three rounds, three requests: none was lost and none was sent twice.
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(HttpTest, SendsALargeBodyWholeAndKeepsPlusSignsInForms)
{
    const QString padding(300'000, 'x');
    Send(HttpRequest::PostForm(server.Url(), {{"email", "a+b@example.com"}, {"padding", padding}}));
    // In a form a bare plus sign means a space, so it has to travel as %2B. The comparison sits in
    // EXPECT_TRUE because EXPECT_EQ would print both bodies of 300 kB on a failure.
    EXPECT_TRUE(server.requests.at(0).body == "email=a%2Bb%40example.com&padding=" + padding.toLatin1());
}

TEST_F(HttpTest, RefusesOtherSchemesPlainHttpOutsideLoopbackAndSplitHeaders)
{
    Files::Write(HomePath() + "/secret", "secret");
    // The third address only begins like loopback; its host is an ordinary name under example.com.
    for (const QUrl& url : {QUrl::fromLocalFile(HomePath() + "/secret"), QUrl("http://example.com/"),
                            QUrl("http://127.0.0.1.example.com/"), QUrl()}) {
        const Task<HttpResponse> response = Http::Send(HttpRequest::Get(url));
        // Even a refusal that needs no network ends later and not within the call, so callers meet
        // one order of events.
        EXPECT_FALSE(response.IsDone());
        EXPECT_TRUE(Await(response).error.contains("not a secure web address")) << url.toString();
    }
    HttpRequest request = HttpRequest::Get(server.Url());
    // Sent as it stands, the line break would end this header and start another of the value's
    // choosing.
    request.headers.Set("Authorization", "token\r\nX-Injected: 1");
    EXPECT_FALSE(Send(request).Succeeded());
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(HttpTest, CredentialsFollowARedirectOnlyWithinTheOrigin)
{
    // Differs from the first server only in its port, which is enough to make another origin.
    ScriptedServer other;
    other.reply.body = "there";
    server.reply = {"moved", {{"location", other.Url().toEncoded()}}, 302};
    HttpRequest request = HttpRequest::Get(server.Url());
    const QByteArrayList credentials{"Authorization", "x-goog-api-key", "Cookie", "Proxy-Authorization",
                                     "X-Firebase-AppCheck"};
    for (const QByteArray& name : credentials)
        request.headers.Set(name, "secret");
    request.headers.Set("Accept", "application/json");
    request.headers.Set("If-Modified-Since", "Tue, 16 Mar 2027 15:00:00 GMT");

    EXPECT_EQ(Send(request).body, "there");
    for (const QByteArray& name : credentials) {
        EXPECT_EQ(server.requests.at(0).headers[name.toLower()], "secret") << name.toStdString();
        EXPECT_FALSE(other.requests.at(0).headers.contains(name.toLower())) << name.toStdString();
    }
    // Headers that carry no credentials do follow to the other origin.
    EXPECT_EQ(other.requests.at(0).headers["accept"], "application/json");
    EXPECT_TRUE(other.requests.at(0).headers.contains("if-modified-since"));
    request.headers.Set("Authorization", "Bearer secret");

    // A relative address stays on the same server, which answers each request with the same
    // redirect, so only the limit on redirects ends it. The last request still has its
    // credentials, since the origin never changed.
    server.reply.headers["location"] = "/again";
    EXPECT_EQ(Send(request).error, "The server redirected too often");
    EXPECT_EQ(server.requests.last().headers["authorization"], "Bearer secret");

    // The rule on schemes holds for the target of a redirect too, not only for the first address.
    server.reply.headers["location"] = "file:///etc/passwd";
    EXPECT_FALSE(Send(request).Succeeded());
}

TEST_F(HttpTest, ADownloadLeavesAFileOnlyWhenItIsComplete)
{
    HttpRequest request = HttpRequest::Get(server.Url());
    request.downloadPath = HomePath() + "/download";
    server.reply.body = QByteArray(100'000, 'v');
    ASSERT_TRUE(Send(request).Succeeded());
    EXPECT_TRUE(Files::Read(request.downloadPath) == server.reply.body);

    server.reply.delivery = ScriptedServer::Delivery::Cut;
    EXPECT_EQ(Send(request).result, Result::ConnectionError);
    // The path still held the complete file of the first download; after the broken one not even
    // that is left.
    EXPECT_FALSE(QFile::exists(request.downloadPath));

    server.reply.delivery = ScriptedServer::Delivery::Whole;
    // The folder does not exist, and a download does not create it.
    request.downloadPath = HomePath() + "/missing/download";
    EXPECT_EQ(Send(request).result, Result::FileError);
}

TEST_F(HttpTest, SilenceEndsInATimeOutUnlessTheCallerAbortsFirst)
{
    // The delay is far longer than the time-out of the request, so the silence is never broken in
    // time.
    Backend().AddFault({.operation = "pictures", .mode = FaultMode::Delay, .delaySeconds = 100});
    const HttpRequest request = HttpRequest::Get(Backend().Origin() + "/pictures/avatar-1.png");
    const double start = Clock::RealTime();
    EXPECT_EQ(Send(request).result, Result::TimedOut);
    EXPECT_NEAR(Clock::RealTime() - start, request.timeoutSeconds, 0.5);

    HttpTransfer transfer = Http::Start(request);
    // Lets the transfer get under way, so that the abort meets a running one. Its response can
    // still be awaited afterwards.
    Frame();
    transfer.Abort();
    EXPECT_EQ(Await(transfer.Response()).result, Result::Aborted);
}

TEST_F(HttpTest, ATimeOutBoundsTheWholeExchangeHoweverOftenBytesArrive)
{
    server.reply.body = "0123456789";
    // Bytes keep arriving, which would restart a timer that only measures silence. The limit of
    // one second has to count from the start.
    server.reply.delivery = ScriptedServer::Delivery::Trickled;
    HttpRequest request = HttpRequest::Get(server.Url());
    request.timeoutSeconds = 1;
    const double start = Clock::RealTime();
    EXPECT_EQ(Send(request).result, Result::TimedOut);
    EXPECT_NEAR(Clock::RealTime() - start, 1, 0.3);

    // A long time-out lets a slow reply finish, unless it stops coming for longer than it may.
    request.timeoutSeconds = 10;
    EXPECT_EQ(Send(request).body, server.reply.body);
    // The reply that has just succeeded now fails, because the pause between its bytes is longer
    // than 0.3 seconds.
    request.stallSeconds = 0.3;
    EXPECT_EQ(Send(request).result, Result::TimedOut);
}

TEST_F(HttpTest, AReplyLargerThanItsKindMayBeFailsWithALogLine)
{
    HttpRequest request = HttpRequest::Get(server.Url("/big?secret=1"));
    request.maxBodyBytes = 1000;
    // One byte over the limit, sent at once and bit by bit, so the limit also holds while a body
    // is still coming in. The caller gets no partial body.
    for (const auto delivery : {ScriptedServer::Delivery::Whole, ScriptedServer::Delivery::Trickled}) {
        server.reply = {QByteArray(1001, 'x'), {}, 200, delivery};
        const HttpResponse response = Send(request);
        EXPECT_EQ(response.result, Result::TooLarge);
        EXPECT_TRUE(response.body.isEmpty());
    }
    EXPECT_TRUE(Logged("GET http://127.0.0.1:" + QString::number(server.Url().port())
                       + "/big: the reply is larger than 1000 bytes, and is dropped"));
    // The log line above gives the address without its query, which may hold credentials.
    EXPECT_FALSE(Logged("secret"));

    // The limit itself is allowed; a download to a file has none.
    server.reply = {QByteArray(1000, 'x'), {}, 200, ScriptedServer::Delivery::Whole};
    EXPECT_TRUE(Send(request).Succeeded());
    // 1001 bytes again, the size that failed above, but this time they go to a file.
    server.reply.body += "y";
    request.downloadPath = HomePath() + "/download";
    EXPECT_TRUE(Send(request).Succeeded());
}

TEST_F(HttpTest, AGraphQLFailureSaysUnauthorizedOnlyForThatStatus)
{
    // Both the address and the body speak of 401 while the status is 500, so a client that
    // searched the text of an error would be misled.
    const GraphQLClient client(server.Url("/401/Unauthorized"));
    const auto failure = [&]() -> QString {
        try {
            Await(client.Send("{ id }"));
            return "no failure";
        } catch (const GraphQLException& error) {
            return error.what();
        }
    };
    server.reply = {"401 Unauthorized", {}, 500};
    EXPECT_EQ(failure(), "HTTP 500 Internal Server Error");
    server.reply.status = 200;
    EXPECT_EQ(failure(), "The server's reply could not be read");
    server.reply.status = 401;
    EXPECT_EQ(failure(), "HTTP 401 Unauthorized");
    // This header asks the client to log in, which must not turn the plain 401 into another
    // failure.
    server.reply.headers["www-authenticate"] = R"(Basic realm="gateway")";
    EXPECT_EQ(failure(), "HTTP 401 Unauthorized");
    server.Stop();
    EXPECT_EQ(failure(), "Cannot connect to the server");
}

TEST_F(HttpTest, AGraphQLReplyCanHoldDataAndErrorsTogether)
{
    server.reply.body = R"({"data": {"id": 1}, "errors": [{"message": "first"}, {"message": "second"}]})";
    // Errors beside data do not throw: the caller gets both, with the messages in the order of the
    // reply.
    const GraphQLReply reply = Await(GraphQLClient(server.Url()).Send("{ id }"));

    EXPECT_EQ(reply.data["id"], Value(1));
    EXPECT_EQ(reply.errors, QStringList({"first", "second"}));
    // A query without variables is sent without a key for them.
    EXPECT_EQ(server.requests.at(0).body, R"({"query":"{ id }"})");
}

} // namespace Velmora::Testing
