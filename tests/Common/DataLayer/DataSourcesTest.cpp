/*
 * Checks how each data source turns raw replies into results or exceptions. Most tests run a table
 * of reply and expected error through one source, changing what the backend or the scripted server
 * answers before each call. Firebase, GraphQL and HTTP failures come back inside a DataResult,
 * which ErrorOf reduces to text, while the cloud file source throws. The GraphQL and HTTP tests
 * end with a logout, since the calls before it need the user's token.
 */
#include "Common/DataLayer/DataLayerTest.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Firebase/Firestore.h"

namespace Velmora::Testing {
namespace {

using namespace Common::DataLayer;
using LocalBackend::FaultMode;
using DataSourcesTest = DataLayerTest;

// Gives "none" for success, so that one table can hold good and bad outcomes and compare them by
// prefix.
template <class T>
QString ErrorOf(const DataResult<T>& result)
{
    return result.Success ? "none" : result.Error->ToString();
}

TEST_F(DataSourcesTest, CloudFunctionRepliesBecomeResults)
{
    Start();
    Value envelope;
    // The handler holds envelope by reference, so each round of the loop changes what this one
    // route answers.
    Backend().Operations().Serve("POST", ".*/sample", "sample",
                                 [&](auto&, auto&) { return LocalBackend::Response::Json({{"result", envelope}}); });
    // The second row shows that success need not be a boolean: "yes" passes as true. The error
    // text is taken from errorMessage, and an error without one gets a general text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"success": true})", "none"},
        {R"({"success": "yes"})", "none"},
        {R"({"success": false, "error": "full", "errorMessage": "No room"})", "Firebase Error: No room"},
        {R"({"success": false, "error": {"errorType": "full"}})", "Firebase Error: There was an issue"},
    };
    for (const auto& [reply, error] : cases) {
        envelope = ParseJson(reply);
        EXPECT_TRUE(ErrorOf(Await(firebase->GetData<Note>("sample"))).startsWith(error)) << reply;
    }
    // The "coach" given to Init in Start must travel with the call's data.
    EXPECT_EQ(Backend().Requests("sample").last().arguments["data"]["_cl"]["type"], Value("coach"));

    // A dropped connection is reported but not logged, whereas the unauthenticated fault is
    // logged. The check for no log has to come before the second fault, which writes that line.
    Backend().AddFault({"sample", FaultMode::Drop});
    EXPECT_TRUE(ErrorOf(Await(firebase->GetData<Note>("sample"))).contains("Internet connection"));
    EXPECT_FALSE(Logged("sample error"));
    Backend().AddFault({"sample", FaultMode::Unauthenticated});
    EXPECT_TRUE(ErrorOf(Await(firebase->GetData<Note>("sample"))).contains("server. If the problem"));
    EXPECT_TRUE(Logged("sample error"));
}

TEST_F(DataSourcesTest, ANewAccountsProfileIsItsOwn)
{
    Start();
    // Five characters are too few for a password and six are enough. The short one throws instead
    // of giving a result.
    EXPECT_THROW(Await(firebase->CreateAccountEmailAsync({"new@example.com", "12345", "Nia", "Ode"})),
                 std::invalid_argument);
    ASSERT_TRUE(Await(firebase->CreateAccountEmailAsync({"new@example.com", "123456", "Nia", "Ode"})));
    const QString id = firebase->CurrentUser()->UserId();
    // The test began signed in as "parent", so a user left unchanged by the sign-up would show
    // here.
    EXPECT_NE(id, "parent");
    const auto profile
        = Await(firebase->App()->GetFirestore()->GetDocument("accounts/" + id + "/account_info/profile"));
    EXPECT_EQ(profile.fields["given_name"], Value("Nia"));

    firebase->Logout();
    EXPECT_FALSE(firebase->IsAuthenticated());
    EXPECT_TRUE(Await(firebase->LoginWithCredentials("new@example.com", "123456")));
}

TEST_F(DataSourcesTest, CloudFilesAreReadOrFailTheTask)
{
    // The text starts with a UTF-8 byte order mark, which must not upset the JSON parser.
    LocalBackend::PutTextFile(Backend().State(), "notes/a.json", "\xEF\xBB\xBF{\"text\": \"hello\"}");
    LocalBackend::PutTextFile(Backend().State(), "notes/list.json", "[1]");
    Start();
    CloudDataSource cloud(firebase);
    EXPECT_EQ(Await(cloud.LoadObject<Note>("notes/a.json"))->Text, "hello");
    // A list where an object is wanted gives a DataError; a file that is not there gives a
    // runtime_error and a log line.
    EXPECT_THROW(Await(cloud.GetData<Note>("notes/list.json")), DataError);
    EXPECT_THROW(Await(cloud.GetData<Note>("notes/none.json")), std::runtime_error);
    EXPECT_TRUE(Logged("Unable to get File Uri notes/none.json"));
}

TEST_F(DataSourcesTest, GraphQLRepliesBecomeResults)
{
    Start();
    GraphQLDataSource source(server.Url(), firebase);
    // Null data is a success, while an errors list makes a failure even when it is empty. Two
    // messages are joined by a comma and a line break.
    const std::pair<ScriptedServer::Reply, const char*> cases[] = {
        {{R"({"data": {"id": "a"}})"}, "none"},
        {{R"({"data": null})"}, "none"},
        {{R"({"data": {}, "errors": [{"message": "a"}, {"message": "b"}]})"}, "GraphQL Error: a,\nb"},
        {{R"({"data": {}, "errors": []})"}, "GraphQL Error: No error information found."},
        {{R"({"data": [1]})"}, "GraphQL Error: "},
        {{"", {}, 500}, "GraphQL Error: HTTP 500"},
    };
    for (const auto& [reply, error] : cases) {
        server.reply = reply;
        EXPECT_TRUE(ErrorOf(Await(source.GetData<Note>("{note}"))).startsWith(error)) << error;
    }
    EXPECT_EQ(server.requests.last().headers["authorization"], source.AuthValue(*Await(firebase->GetToken())));

    firebase->Logout();
    EXPECT_EQ(ErrorOf(Await(source.GetData<Note>("{note}"))),
              "GraphQL Error: User is not logged in, cannot make request!");
}

TEST_F(DataSourcesTest, HttpRepliesBecomeResults)
{
    Start();
    const QString url = server.Url().toString();
    // The word null is a valid answer but an empty body is an error. Text that is not JSON, or
    // JSON that is not an object, fails as a serialization error.
    const std::pair<ScriptedServer::Reply, const char*> cases[] = {
        {{"null"}, "none"},
        {{""}, "Http Error: The response body is empty!"},
        {{"gone", {}, 404}, "Http Error: Received HTTP Error Response\n code=404 NotFound body=gone request path=http"},
        {{"<html>"}, "Serialization Error: "},
        {{"[1]"}, "Serialization Error: "},
    };
    for (const auto& [reply, error] : cases) {
        server.reply = reply;
        EXPECT_TRUE(ErrorOf(Await(http->GetData<Note>(url))).startsWith(error)) << error;
    }
    // The header is the bare token here, while GraphQLDataSource sends what AuthValue makes of it.
    EXPECT_EQ(server.requests.last().headers["authorization"], Await(firebase->GetToken())->toUtf8());
    EXPECT_EQ(ErrorOf(Await(http->GetData<Note>(""))), "Http Error: Cannot get data from an empty path");

    firebase->Logout();
    EXPECT_EQ(ErrorOf(Await(http->GetData<Note>(url))), "Auth Error: Could not retrieve a valid token");
}

TEST_F(DataSourcesTest, TheMethodEntryChoosesTheHttpMethod)
{
    Start();
    for (const QByteArray method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        Backend().Operations().Serve(method, "/echo", "echo", [](auto&, const LocalBackend::Request& request) {
            return LocalBackend::Response{200, {}, request.method + request.body};
        });
    }
    const std::pair<const char*, const char*> cases[] = {{"POST", R"(POST{"a":1})"},
                                                         {"PUT", R"(PUT{"a":1})"},
                                                         {"PATCH", R"(PATCH{"a":1})"},
                                                         {"DELETE", "DELETE"},
                                                         {"post", "GET"}};
    for (const auto& [method, echo] : cases) {
        // The method entry steers the call and stays out of the body, so POST echoes as
        // POST{"a":1}. DELETE sends no body, and lower-case "post" is not recognised and becomes a
        // GET without one.
        const Value data{{HttpDataSource::HttpMethodParameterName, method}, {"a", 1}};
        EXPECT_EQ(*Await(http->GetDataAsByteArray(Backend().Origin() + "/echo", data)).Data, echo);
    }
    EXPECT_TRUE(Logged("Unrecognized HTTP method post, defaulting to GET"));
}

} // namespace
} // namespace Velmora::Testing
