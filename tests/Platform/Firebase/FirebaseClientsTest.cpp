/*
 * Runs the Firebase clients against the local backend, and in one case against a scripted server,
 * from sign-in and tokens to calls, remote config, documents, files and messages. Faults are
 * queued on the backend before the request that is to meet them, and its request log shows how
 * often a client really asked. Skip moves time on so that tokens and fetched values grow old, and
 * Relaunch starts over with only what was stored. The order of these steps is what most tests
 * depend on.
 */
#include "LocalBackend/Services/Services.h"
#include "Platform/Data/Json.h"
#include "Platform/Firebase/Firestore.h"
#include "Platform/Firebase/Functions.h"
#include "Platform/Firebase/Messaging.h"
#include "Platform/Firebase/RemoteConfig.h"
#include "Platform/Firebase/Storage.h"
#include "Platform/Net/Http.h"
#include "Support/FirebaseTest.h"
#include "Support/ScriptedServer.h"

#include <QSignalSpy>

namespace Velmora::Testing {

using namespace std::chrono_literals;
using Firebase::ErrorCode;
using LocalBackend::FaultMode;

using FirebaseClientsTest = FirebaseTest;

TEST_F(FirebaseClientsTest, ASignInIsRestoredOfflineAndSurvivesAFailedRenewal)
{
    KeepSignIn("parent@example.com");
    // The backend is gone before the restore begins, so the user can only come from what was
    // stored.
    Backend().Stop();
    const QSignalSpy changes(&Auth(), &Firebase::Auth::stateChanged);
    Await(Auth().Restored());
    const auto user = Auth().CurrentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Email(), "parent@example.com");
    // A token needs the backend, so this fails, but the failure must not sign the user out.
    EXPECT_EQ(Failure(user->Token()).Code(), ErrorCode::Internal);

    Backend().Resume();
    EXPECT_FALSE(Await(user->Token()).isEmpty());
    // Still the same user object, and the single state change is the restore: neither the failed
    // renewal nor the later one counts as a new sign-in.
    EXPECT_EQ(Auth().CurrentUser(), user);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(FirebaseClientsTest, ATokenIsRenewedOnceShortlyBeforeItExpires)
{
    const auto user = SignInAs("parent@example.com");
    const QString first = Await(user->Token());
    Skip(3000);
    EXPECT_EQ(Await(user->Token()), first);

    // Now 3400 seconds have passed. A Firebase ID token lasts an hour, so about 200 are left: near
    // enough to the end to try a renewal, while the old token still works when that fails.
    Skip(400);
    Backend().AddFault({"token", FaultMode::Http500, 1});
    EXPECT_EQ(Await(user->Token()), first);

    Backend().ClearRequests();
    const QSignalSpy renewals(&Auth(), &Firebase::Auth::idTokenChanged);
    // Both are asked for before either is awaited, so the second has to join the renewal under
    // way. One request and one signal below prove it.
    const Task<QString> one = user->Token();
    const Task<QString> other = user->Token();
    EXPECT_NE(Await(one), first);
    EXPECT_EQ(Await(other), Await(one));
    EXPECT_EQ(Backend().Requests("token").size(), 1);
    EXPECT_EQ(renewals.size(), 1);
}

TEST_F(FirebaseClientsTest, ASignOutWinsOverARestoreOrARenewalUnderWay)
{
    KeepSignIn("parent@example.com");
    // Signs out before the restore has been awaited; when it ends, it must not bring the user
    // back.
    Auth().SignOut();
    Await(Auth().Restored());
    EXPECT_FALSE(Auth().CurrentUser());

    const Task<QString> renewal = SignInAs("parent@example.com")->Token();
    Auth().SignOut();
    // Lets the renewal run to its end after the sign-out, as this is the moment when it could
    // store the user again. The relaunch then reads what was stored.
    Await(renewal);
    Relaunch();
    Await(Auth().Restored());
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(FirebaseClientsTest, EachFaultOfACallHasItsCode)
{
    SignInAs("parent@example.com");
    const std::pair<FaultMode, ErrorCode> cases[] = {
        {FaultMode::Drop, ErrorCode::Internal},
        {FaultMode::Http500, ErrorCode::Internal},
        {FaultMode::Garbage, ErrorCode::Internal},
        {FaultMode::Cut, ErrorCode::Internal},
        {FaultMode::Unauthenticated, ErrorCode::Unauthenticated},
        {FaultMode::Delay, ErrorCode::DeadlineExceeded},
        {FaultMode::Refuse, ErrorCode::Ok},
    };
    for (const auto& [mode, code] : cases) {
        // Added anew in each round, so that each call meets its own fault and none is left over
        // for the next.
        Backend().AddFault({"apiSetMessagingTokenForUser", mode, 1, 100});
        EXPECT_EQ(Failure(Project().GetFunctions()->Call("apiSetMessagingTokenForUser", {{"token", "t"}})).Code(), code)
            << static_cast<int>(mode);
    }
}

TEST_F(FirebaseClientsTest, CallsCarryIntegersBeyondWhatJsonNumbersHold)
{
    ScriptedServer server;
    Environment::Set({{"firebase", {{"endpoints", {{"functions", server.Url().toString()}}}}}});
    // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold, so it
    // travels as a text with its type. The 7 fits and stays a plain number. The same bytes serve
    // as the reply and as the expected request, which checks both directions.
    const QByteArray wrapped
        = R"({"data":[{"@type":"type.googleapis.com/google.protobuf.Int64Value","value":"9007199254740993"},7]})";
    server.reply.body = wrapped;
    const Value numbers = ValueList{qint64(9007199254740993), 7};

    EXPECT_EQ(Await(Project().GetFunctions()->Call("echo", numbers)), numbers);
    EXPECT_EQ(server.requests.at(0).body, wrapped);
}

TEST_F(FirebaseClientsTest, RemoteConfigTakesEffectOnActivationAndLastsAcrossLaunches)
{
    // Looks the object up at each use, so that nothing from before the relaunch is held on to.
    const auto config = [&] { return Project().GetRemoteConfig(); };
    config()->SetDefaults({{"Limit", 120}, {"Delay", 1.0}, {"Flag", true}, {"List", QStringList{"email"}}});
    Backend().SetRemoteConfig("Limit", 300);
    Backend().AddFault({"remoteConfig", FaultMode::Http500, 1});
    // The first request meets the 500, yet the fetch succeeds: it tries again by itself.
    Await(config()->Fetch(5min));
    // The 300 has been fetched but not activated, so the default still holds.
    EXPECT_EQ(config()->GetValue("Limit").LongValue(), 120);
    EXPECT_TRUE(config()->Activate());
    EXPECT_EQ(config()->GetValue("Limit").LongValue(), 300);
    EXPECT_EQ(config()->GetValue("Delay").StringValue(), "1");
    EXPECT_EQ(config()->GetValue("Flag").StringValue(), "True");
    EXPECT_EQ(config()->GetValue("List").StringValue(), R"(["email"])");
    EXPECT_FALSE(config()->GetValue("Unknown").BooleanValue());
    // An unknown key reads as false, but 300 is neither true nor false, and throws.
    EXPECT_THROW(config()->GetValue("Limit").BooleanValue(), std::invalid_argument);

    Relaunch();
    Backend().ClearRequests();
    Await(config()->Fetch(5min));
    // The last fetch is younger than five minutes, so none is sent, and the 300 below comes from
    // storage.
    EXPECT_TRUE(Backend().Requests().isEmpty());
    EXPECT_EQ(config()->GetValue("Limit").LongValue(), 300);

    // Long enough for the installation's token to need renewing too.
    Skip(8 * 24 * 3600);
    Await(config()->Fetch(5min));
    // The fetch brought the same values as those in force, so there is nothing to activate.
    EXPECT_FALSE(config()->Activate());
    // The known installation asks for a new token; it does not register a second time.
    EXPECT_TRUE(Backend().Requests("installations").at(0).http.url.path().endsWith(":generate"));

    Backend().AddFault({"remoteConfig", FaultMode::Garbage, 1});
    // An age of zero forces a request. Unlike the 500 above, an unreadable reply is not tried
    // again: the fault is spent on one request, so a second would have succeeded.
    EXPECT_EQ(Failure(config()->Fetch(0min)).Code(), ErrorCode::Internal);
    EXPECT_FALSE(config()->Activate());
}

TEST_F(FirebaseClientsTest, FirestoreKeepsEveryKindOfValueAndChecksAccess)
{
    SignInAs("parent@example.com");
    Firebase::Firestore& store = *Project().GetFirestore();
    // Firestore stores 3 and 3.0 as different types, and an empty list is not the same as none.
    const Value fields{{"count", 3},
                       {"share", 3.0},
                       {"none", nullptr},
                       {"empty", ValueList()},
                       {"at", Timestamp{1, 500}},
                       {"nested", {{"odd name", "x"}, {"files", ValueList{DocumentReference{"fl_files/a"}}}}}};
    // Unless they are encoded, the question mark and the hash would end the path of the address.
    const QString path = "accounts/parent/notes/a b?#";
    Await(store.SetDocument(path, fields));
    EXPECT_EQ(Await(store.GetDocument(path)).fields, fields);
    // A missing document is an ordinary result with exists unset, not a failure.
    EXPECT_FALSE(Await(store.GetDocument("accounts/parent/notes/other")).exists);

    // A field name with a space needs quoting in a Firestore field path, while the dot still
    // separates the levels.
    const auto notes = Firebase::Query::Collection("accounts/parent/notes").WhereEqualTo("nested.odd name", "x");
    EXPECT_EQ(Await(store.GetDocuments(notes)).at(0).Id(), "a b?#");
    // Conditions add up: the note matches the first, but its count is 3.
    EXPECT_TRUE(Await(store.GetDocuments(notes.WhereEqualTo("count", 4))).empty());

    EXPECT_EQ(Failure(store.SetDocument("accounts/viewer/notes/a", fields)).Code(), ErrorCode::PermissionDenied);
    // A slash within a segment would lead into another account's documents, so it is refused while
    // the path is built.
    EXPECT_THROW(Firebase::Firestore::Path({"accounts", "../viewer"}), std::invalid_argument);
}

TEST_F(FirebaseClientsTest, AStorageAddressWorksWithoutAHeaderAndHonoursConditionsAndRanges)
{
    SignInAs("parent@example.com");
    LocalBackend::PutTextFile(Backend().State(), "notes/a b.txt", "0123456789");
    // The request carries nothing but the address, as when a picture loader is handed the link.
    const HttpRequest request = HttpRequest::Get(Await(Project().GetStorage()->GetDownloadUrl("notes/a b.txt")));
    const HttpResponse whole = Await(Http::Send(request));
    EXPECT_EQ(whole.body, "0123456789");
    EXPECT_EQ(whole.headers.Get("X-Goog-Hash"), "md5=eB5eJF1ptWaXm4bijSPyxw==");

    // Changes a copy, so a condition from one check does not reach the next.
    const auto with = [&](const QByteArray& name, const QByteArray& value) {
        HttpRequest changed = request;
        changed.headers.Set(name, value);
        return Await(Http::Send(changed));
    };
    EXPECT_EQ(with("If-Modified-Since", whole.headers.Get("Last-Modified")).status, 304);
    // Both ends of a range count, so 2-4 is three bytes. The form -2 means the last two, and 10-
    // starts just behind the last byte, at index 9.
    EXPECT_EQ(with("Range", "bytes=2-4").body, "234");
    EXPECT_EQ(with("Range", "bytes=-2").body, "89");
    EXPECT_EQ(with("Range", "bytes=10-").status, 416);
    EXPECT_EQ(Failure(Project().GetStorage()->GetDownloadUrl("notes/missing")).Code(), ErrorCode::NotFound);
}

TEST_F(FirebaseClientsTest, MessagesFromLaunchAndFromTheBackendReachTheSubscriber)
{
    Backend();
    // Delivered while nobody is subscribed, and frames pass before somebody is: the message has to
    // wait, not get lost.
    Firebase::Messaging::Instance().Deliver(Firebase::Message::FromValue({{"linkScreen", "first"}}, true));
    Frame(2);
    QObject receiver;
    QStringList seen;
    Firebase::Messaging::Instance().Subscribe(&receiver, [&](const Firebase::Message& message) {
        seen << message.data["linkScreen"] + (message.notificationOpened ? " opened" : "");
    });
    Await(Http::Send(HttpRequest::PostJson(Backend().Origin() + "/control/push",
                                           {{"data", {{"linkScreen", "second"}}}, {"opened", false}})));

    ASSERT_TRUE(RunUntil([&] { return seen.size() == 2; }, 3600));
    // The waiting message comes first and keeps its mark of having been opened.
    EXPECT_EQ(seen, QStringList({"first opened", "second"}));
}

} // namespace Velmora::Testing
