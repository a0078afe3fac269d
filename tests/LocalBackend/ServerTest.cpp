/*
 * Checks the local backend from outside, through the app's own clients and raw HTTP requests, and
 * in one case directly on its stored data. It covers sign-in codes, the GraphQL gateway, malformed
 * requests, injected faults, the journal of changes and the video service. The gateway helper
 * sends the current user's token, so a test signs in before using it, while the raw helper sends
 * none and so also shows what a caller without a sign-in gets.
 */
#include "LocalBackend/Core/Journal.h"
#include "LocalBackend/Features/Features.h"
#include "Platform/Data/Json.h"
#include "Platform/Data/Record.h"
#include "Platform/Device/Files.h"
#include "Platform/Firebase/Functions.h"
#include "Platform/Net/GraphQLClient.h"
#include "Platform/Net/Http.h"
#include "QEV/Model/GraphQL/Account.h"
#include "QEV/Util/GraphQlQueries.h"
#include "Support/FirebaseTest.h"

namespace Velmora::Testing {

using namespace LocalBackend;

class LocalBackendTest : public FirebaseTest {
protected:
    Value CallFunction(const QString& name, const Value& data)
    {
        return Await(Project().GetFunctions()->Call(name, data));
    }

    // Needs a signed-in user, since CurrentUser() is dereferenced. The token is fetched for each
    // call, so the query runs as whoever is signed in at that moment.
    GraphQLReply Gateway(const QString& query, const Value& variables = {})
    {
        GraphQLClient client(Environment::Url("gatewayUrl"));
        client.Headers().Set("Authorization", "Bearer " + Await(Auth().CurrentUser()->Token()).toUtf8());
        return Await(client.Send(query, variables));
    }

    // Starts from a POST and then replaces the method, so GET and DELETE go out with the JSON
    // content type too.
    HttpResponse Send(const QByteArray& method, const QString& path, const QByteArray& body = {})
    {
        HttpRequest request = HttpRequest::Post(Backend().Origin() + path, "application/json", body);
        request.method = method;
        return Await(Http::Send(request));
    }
};

TEST_F(LocalBackendTest, ASignInCodeIsGoodOnceForItsAddressAndNotForEver)
{
    const auto request
        = [&](const char* address) { return CallFunction("apiRequestOneTimePassword", {{"email", address}}); };
    // A refusal carries no token and comes out as empty text, so comparing with "" checks that a
    // code was turned down.
    const auto submit = [&](const char* address, const QString& code) {
        return CallFunction("apiSubmitOneTimePassword",
                            {{"email", address}, {"oneTimePassword", code}})["data"]["token"]
            .AsString();
    };
    EXPECT_EQ(request("stranger@example.com")["error"]["errorType"], Value("resource_not_found"));

    // Asked for with a capital letter and redeemed without one: the case of the address must not
    // matter.
    request("Parent@example.com");
    EXPECT_THAT(Backend().LastSignInCode().toStdString(), testing::MatchesRegex("[0-9]{6}"));
    // The right code from the wrong address is refused without being used up, as the next line
    // still gets a token for it.
    EXPECT_EQ(submit("viewer@example.com", Backend().LastSignInCode()), "");
    const QString token = submit("parent@example.com", Backend().LastSignInCode());
    EXPECT_EQ(submit("parent@example.com", Backend().LastSignInCode()), "");
    // Once the code is spent, empty text must not pass as a match for it.
    EXPECT_EQ(submit("parent@example.com", ""), "");

    request("parent@example.com");
    // Five wrong guesses cancel the code, so even the right one fails afterwards.
    for (int guess = 0; guess < 5; ++guess)
        submit("parent@example.com", "wrong");
    EXPECT_EQ(submit("parent@example.com", Backend().LastSignInCode()), "");
    // The token was issued before the later code was cancelled and still works, so the two do not
    // depend on each other.
    EXPECT_EQ(Await(Auth().SignInWithCustomToken(token))->UserId(), "parent");

    request("parent@example.com");
    // One second more than an hour, by which time the code has lapsed.
    Skip(3601);
    EXPECT_EQ(submit("parent@example.com", Backend().LastSignInCode()), "");
}

TEST_F(LocalBackendTest, TheGatewayReturnsExactlyWhatIsSelected)
{
    SignInAs("viewer@example.com");
    // Taking one entry after skipping one gives the second attendance. The alias must appear as
    // the key in place of firstName.
    const GraphQLReply reply = Gateway(R"(query family($page: PaginationInput) { account {
        kids { name: firstName, permissions, attendances(pagination: $page) { beginAt classSession { name } } } } })",
                                       {{"page", {{"first", 1}, {"skip", 1}}}});
    EXPECT_EQ(reply.data["account"]["kids"].Size(), 2);
    // Comparing the text shows that nothing unselected slips in, which looking up single fields
    // would miss.
    EXPECT_EQ(
        ToJson(reply.data["account"]["kids"].AsList().at(0)),
        R"({"name":"Mia","permissions":["VIEW"],"attendances":[{"beginAt":"2027-03-12T16:30:00Z","classSession":{"name":"Explorers"}}]})");

    const Value settings = Gateway(R"({ account { settings { defaultValue {
        ... on BooleanValueComponent { booleanValue } ... on StringValueComponent { stringValue } } } } })")
                               .data["account"]["settings"];
    // Only the fragment that matches the value's type adds a field, so there is no stringValue,
    // not even a null one.
    EXPECT_EQ(ToJson(settings.AsList().at(0)), R"({"defaultValue":{"booleanValue":true}})");
}

TEST_F(LocalBackendTest, EverySampleFamilyReadsAsTheAppsRecords)
{
    using QEV::Model::AccountResponse;
    namespace Queries = QEV::Util::GraphQlQueries;
    const std::pair<QString, size_t> families[]
        = {{"parent", 3}, {"viewer", 2}, {"nokids", 0}, {"glofox", 1}, {"developer", 1}, {"large", 11}};
    for (const auto& [id, kidCount] : families) {
        // Signs in again for each family, because the gateway shows an account only to its own
        // user.
        SignInAs(id + "@example.com");
        // A page of 200 is well above the largest family's 11 kids, so the counts are not cut
        // short by paging.
        const Value variables{{"id", id}, {"pagination", {{"first", 200}, {"skip", 0}}}};
        const auto account
            = [&](const QString& query) { return FromValue<AccountResponse>(Gateway(query, variables).data).Account; };
        EXPECT_EQ(account(Queries::GetAccountById)->Id, id);
        EXPECT_EQ(account(Queries::GetKidsForAccount)->Kids.size(), kidCount) << id;
    }
}

TEST_F(LocalBackendTest, TheGatewayRefusesOtherFamiliesAndUnsoundOperations)
{
    SignInAs("viewer@example.com");
    // The first two are well formed but ask for another family. The others have an unknown field,
    // an object without a selection, a missing brace, an undeclared variable, a declared variable
    // without a value, and 5000 open levels that a parser must refuse without exhausting its
    // stack.
    for (const QString& query :
         QStringList{R"({ account(id: "parent") { id } })", R"({ account { kid(id: "sofia") { id } } })", "{ nothing }",
                     "{ account }", "{ account { id }", "{ account(id: $undeclared) { id } }",
                     "query($id: String!) { account(id: $id) { id } }", QString("{a").repeated(5000)}) {
        const GraphQLReply reply = Gateway(query);
        EXPECT_TRUE(reply.data.IsNull() && reply.errors.size() == 1) << query.left(60);
    }
    // Without a token the refusal comes as an HTTP status, before any GraphQL answer.
    EXPECT_EQ(Send("POST", "/gateway", R"({"query": "{ programs { displayName } }"})").status, 401);
}

TEST_F(LocalBackendTest, AMalformedRequestGetsA4xx)
{
    for (const char* path :
         {"/functions/apiRequestOneTimePassword", "/functions/unknown", "/auth/v1/accounts:signUp?key=local",
          "/auth/v1/token?key=local", "/ranks", "/control/faults", "/mixpanel/track", "/unknown"}) {
        // Broken JSON, a list where an object belongs, and an object with unusable content.
        // Whole-number division keeps the class of the status: 404 / 100 is 4, while a 500 would
        // give 5 and fail.
        for (const char* body : {"{", "[]", R"({"data": 5})"})
            EXPECT_EQ(Send("POST", path, body).status / 100, 4) << path << ' ' << body;
    }
    EXPECT_EQ(Send("GET", "/pictures/medal-unknown-ffffff.png").status, 404);
}

TEST_F(LocalBackendTest, FaultsAreSetCountedAndClearedOverHttp)
{
    const auto status
        = [&] { return Send("POST", "/ranks", R"({"query": "{ rankLevels(first: 2) { id } }"})").status; };
    Send("POST", "/control/faults", R"({"operation": "rankLevels", "mode": "http500", "times": 2})");
    // Braced initialisers run from left to right, so the array keeps the order of the calls: two
    // use up the fault and the third succeeds.
    EXPECT_EQ((std::array{status(), status(), status()}), (std::array{500, 500, 200}));

    Send("POST", "/control/faults", R"({"operation": "*", "mode": "unauthenticated"})");
    EXPECT_EQ(status(), 401);
    Send("DELETE", "/control/faults");
    EXPECT_EQ(status(), 200);

    const ValueList listed = Send("GET", "/control/requests").Json().AsList();
    // Three calls, one refused with 401 and one after clearing make five. Refused requests are
    // listed too, while those to /control are not.
    ASSERT_EQ(listed.size(), 5);
    EXPECT_EQ(listed[0]["arguments"]["first"], Value(2));
}

TEST_F(LocalBackendTest, ChangesLastAcrossRestartsWhileTheSampleFollowsTheCalendar)
{
    const QString journal = HomePath() + "/changes.jsonl";
    const Timestamp ratedAt = Now();
    World first = SampleWorld();
    KeepJournal(first, journal);
    first.Update("attendances", "mia-0", {{"parentFeedback", {{"submittedAt", ratedAt}}}});
    SetPermissions(first, "viewer", "mia", {});
    // Adds a line that breaks off halfway, as when the app dies while writing. The complete lines
    // before it must still be read.
    Files::Write(journal, Files::Read(journal) + R"({"action": {"stringVa)");

    // The second world is built ten days later, so its sample dates move along with the calendar.
    Skip(10 * 24 * 3600);
    World second = SampleWorld();
    KeepJournal(second, journal);
    const Value attendance = second.Get("attendances", "mia-0");
    EXPECT_EQ(attendance["parentFeedback"]["submittedAt"], Value(ratedAt));
    // The start follows the new day although the same record was changed earlier. The journal must
    // therefore hold only the changed fields, or replaying it would bring the old date back.
    EXPECT_EQ(attendance["beginAt"], Value(DaysAgo(1, QTime(16, 30))));
    EXPECT_TRUE(PermissionsOf(second, "viewer", "mia").isEmpty());
    // Taking the permission for one kid away must not touch the one for another.
    EXPECT_EQ(PermissionsOf(second, "viewer", "leo"), QStringList{"VIEW"});
}

TEST_F(LocalBackendTest, TheVideoApiLeadsToAClipAndAThumbnail)
{
    Backend();
    HttpRequest request = HttpRequest::Get(Environment::Url("vimeo.apiUrl", "/videos/9001?fields=name"));
    EXPECT_EQ(Await(Http::Send(request)).status, 401);
    request.headers.Set("Authorization", "bearer " + Environment::Text("vimeo.token").toUtf8());
    const Value video = Await(Http::Send(request)).Json();

    // The links are followed without the token, so they must work on their own.
    const auto fetch = [&](const Value& entries) {
        return Await(Http::Send(HttpRequest::Get(entries.AsList().at(0)["link"].AsString()))).body;
    };
    // An MP4 file begins with a four-byte length followed by the box type, so the type sits at
    // bytes 4 to 7.
    EXPECT_EQ(fetch(video["play"]["progressive"]).mid(4, 4), "ftyp");
    EXPECT_EQ(QImage::fromData(fetch(video["pictures"]["sizes"])).size(), QSize(320, 180));
}

TEST_F(LocalBackendTest, ABusyPortIsAClearError)
{
    // Borrows the port that the running backend holds, which is certain to be taken.
    const auto port = static_cast<quint16>(QUrl(Backend().Origin()).port());
    EXPECT_THAT([&] { Server(World(), port); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already in use")));
}

} // namespace Velmora::Testing
