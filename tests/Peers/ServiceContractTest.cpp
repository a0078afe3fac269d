// The same cases run against the local backend and, under scripts/peers, against the vendor's own software.

#include "LocalBackend/Core/Tokens.h"
#include "Platform/Firebase/Functions.h"
#include "Platform/Net/Http.h"
#include "Support/FirebaseTest.h"

namespace Velmora::Testing {
namespace {

using namespace LocalBackend;

// Lower case, as the services give it back, and with a plus sign, which would turn into a space if
// it were badly encoded.
constexpr auto Address = "a+b@example.com";
constexpr auto Password = "first password";

// The variable holds only the host and port, so the scheme is added here.
QString EmulatorUrl()
{
    return "http://" + qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
}

// Evaluated while the tests are registered, so the variable has to be set before then. Without it
// only the local cases exist, and none show up as skipped.
std::vector<std::string> Counterparts()
{
    if (qEnvironmentVariableIsSet("VELMORA_PEERS_URL"))
        return {"LocalBackend", "Peers"};
    return {"LocalBackend"};
}

class ServiceContractTest : public FirebaseTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { IsLocal() ? OfferTestFunctions() : UsePeers(); }

    bool IsLocal() const { return GetParam() == "LocalBackend"; }

    // The counterparts of the functions in peers.js.
    void OfferTestFunctions()
    {
        Registry& registry = Backend().Operations();
        registry.PublicFunction(
            "echo", [](const Call& call) { return Value{{"caller", call.userId}, {"received", call.args}}; });
        // Turns the status named in the arguments into an error and returns the arguments as its
        // details. The name must be a valid one, as the parsed result is dereferenced unchecked.
        registry.PublicFunction("fail", [](const Call& call) -> Value {
            throw StatusError(*Firebase::ParseStatusName(call.Text("status")), "On purpose", call.args);
        });
        // Not a StatusError, so it stands for an unforeseen failure, which callers should see as
        // Internal.
        registry.PublicFunction("crash", [](const Call&) -> Value { throw std::logic_error("A bug"); });
    }

    void UsePeers()
    {
        const Value endpoints{{"auth", QString(EmulatorUrl() + "/identitytoolkit.googleapis.com")},
                              {"token", QString(EmulatorUrl() + "/securetoken.googleapis.com")},
                              {"functions", qEnvironmentVariable("VELMORA_PEERS_URL") + "/functions"}};
        Environment::Set({{"firebase", {{"apiKey", "key"}, {"projectId", "demo-velmora"}, {"endpoints", endpoints}}}});
        // The emulator keeps its users from one test to the next, and a leftover one would make
        // CreateUser fail with EMAIL_EXISTS. The project in the settings must match the one in the
        // deletion path.
        DeleteAllUsers();
    }

    void DeleteAllUsers()
    {
        if (IsLocal()) {
            for (const Value& user : Backend().State().All("users"))
                Backend().State().Remove("users", user["id"].AsString());
            return;
        }
        HttpRequest request = HttpRequest::Get(EmulatorUrl() + "/emulator/v1/projects/demo-velmora/accounts");
        request.method = "DELETE";
        ASSERT_TRUE(Await(Http::Send(request)).Succeeded());
    }

    // The local backend issues a token from its own state, while the emulator accepts plain JSON
    // that names the user.
    QString CustomToken(const QString& userId)
    {
        return IsLocal() ? Tokens::Issue(Backend().State(), Tokens::Kind::Custom, userId)
                         : R"({"uid":")" + userId + R"("})";
    }

    std::shared_ptr<Firebase::User> CreateUser()
    {
        return Await(Auth().CreateUserWithEmailAndPassword(Address, Password));
    }
    // Returns the task without awaiting it, so that a test can pass it to Await or to Failure.
    Task<Value> CallFunction(const QString& name, const Value& data = {})
    {
        return Project().GetFunctions()->Call(name, data);
    }
};

// The parameter becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Against, ServiceContractTest, testing::ValuesIn(Counterparts()),
                         [](const auto& info) { return info.param; });

TEST_P(ServiceContractTest, AUserSignsUpChangesTheirProfileAndSignsInAgain)
{
    const auto created = Await(Auth().CreateUserWithEmailAndPassword("A+B@example.com", Password));
    EXPECT_EQ(created->Email(), Address);
    Await(created->UpdateDisplayName("Zoë Åberg"));
    Await(created->UpdatePassword("second password"));
    // Renewing straight after the password change shows that the session survives it.
    EXPECT_FALSE(Await(created->Token(true)).isEmpty());
    Await(Auth().SendPasswordResetEmail(Address));
    Auth().SignOut();

    // The old password must fail, or the sign-in below would not prove that the change reached the
    // service.
    EXPECT_STREQ(Failure(Auth().SignInWithEmailAndPassword(Address, Password)).what(), "INVALID_PASSWORD");
    const auto user = Await(Auth().SignInWithEmailAndPassword(Address, "second password"));
    EXPECT_EQ(user->UserId(), created->UserId());
    EXPECT_EQ(user->DisplayName(), "Zoë Åberg");
}

TEST_P(ServiceContractTest, ACustomTokenSignInIsRestoredAtTheNextLaunch)
{
    const QString userId = CreateUser()->UserId();
    Auth().SignOut();
    EXPECT_EQ(Await(Auth().SignInWithCustomToken(CustomToken(userId)))->Email(), Address);

    Relaunch();
    // There is no new sign-in after the relaunch, so the caller's id can only come from the
    // restored one.
    EXPECT_EQ(Await(CallFunction("echo"))["data"]["caller"], Value(userId));
}

TEST_P(ServiceContractTest, RefusalsComeWithTheirReasonAndLeaveTheSignIn)
{
    const auto user = CreateUser();
    EXPECT_STREQ(Failure(Auth().CreateUserWithEmailAndPassword(Address, Password)).what(), "EMAIL_EXISTS");
    EXPECT_STREQ(Failure(Auth().CreateUserWithEmailAndPassword("nonsense", Password)).what(), "INVALID_EMAIL");
    EXPECT_STREQ(Failure(Auth().CreateUserWithEmailAndPassword("c@example.com", "short")).what(), "WEAK_PASSWORD");
    EXPECT_STREQ(Failure(Auth().SignInWithEmailAndPassword(Address, "")).what(), "MISSING_PASSWORD");
    EXPECT_STREQ(Failure(Auth().SignInWithEmailAndPassword("c@example.com", Password)).what(), "EMAIL_NOT_FOUND");
    EXPECT_STREQ(Failure(Auth().SignInWithCustomToken("nonsense")).what(), "INVALID_CUSTOM_TOKEN");
    EXPECT_STREQ(Failure(Auth().SendPasswordResetEmail("c@example.com")).what(), "EMAIL_NOT_FOUND");
    EXPECT_STREQ(Failure(user->UpdatePassword("short")).what(), "WEAK_PASSWORD");
    // Compares the pointers: after eight refusals the very same user object is still current.
    EXPECT_EQ(Auth().CurrentUser(), user);
}

TEST_P(ServiceContractTest, ADeletedUserIsSignedOutAtTheNextRenewal)
{
    const auto user = CreateUser();
    DeleteAllUsers();
    // The app learns of the deletion only when it renews the token. That fails and also drops the
    // current user.
    EXPECT_EQ(Failure(user->Token(true)).Code(), ErrorCode::Unauthenticated);
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_P(ServiceContractTest, AFunctionReceivesAndReturnsValuesUnchanged)
{
    // 3000000000 is more than a signed 32-bit number can hold (2147483647), so narrowing would
    // show. The quotes, the emoji, the null and the empty map test the encoding.
    const Value data{
        {"text", "Zoë \"🎉\""}, {"count", 3000000000}, {"share", 0.5}, {"list", ValueList{true, nullptr, ValueMap()}}};
    // Nobody is signed in, so the caller is empty. The second round sends null, which must come
    // back as null.
    for (const Value& sent : {data, Value()})
        EXPECT_EQ(Await(CallFunction("echo", sent))["data"], (Value{{"caller", ""}, {"received", sent}}));
}

TEST_P(ServiceContractTest, EveryErrorStatusArrivesAsItsCode)
{
    // Covers the error codes 1 to 16; 0 means success and cannot be thrown as an error.
    for (int number = 1; number <= 16; ++number) {
        const Value data{{"status", Firebase::StatusName(static_cast<ErrorCode>(number))}};
        const Firebase::FirebaseException error = Failure(CallFunction("fail", data));
        EXPECT_EQ(static_cast<int>(error.Code()), number);
        EXPECT_STREQ(error.what(), "On purpose");
        EXPECT_EQ(error.Details(), data);
    }
    EXPECT_EQ(Failure(CallFunction("crash")).Code(), ErrorCode::Internal);
    EXPECT_EQ(Failure(CallFunction("unknown")).Code(), ErrorCode::NotFound);
}

TEST_P(ServiceContractTest, ABadTokenOrBodyNeverReachesTheFunction)
{
    // Goes through plain HTTP because the requests below are deliberately malformed, then reads
    // the reply's error code with the shared parser.
    const auto codeOf
        = [&](const HttpRequest& request) { return StatusError::FromResponse(Await(Http::Send(request))).Code(); };
    const QUrl url = Environment::Url("firebase.endpoints.functions", "/echo");
    // The body is valid, so only the token can be the reason for the refusal.
    HttpRequest forged = HttpRequest::PostJson(url, {{"data", nullptr}});
    forged.headers.Set("Authorization", "Bearer nonsense");

    EXPECT_EQ(codeOf(forged), ErrorCode::Unauthenticated);
    EXPECT_EQ(codeOf(HttpRequest::PostJson(url, {{"data", 1}, {"extra", 2}})), ErrorCode::InvalidArgument);
}

} // namespace
} // namespace Velmora::Testing
