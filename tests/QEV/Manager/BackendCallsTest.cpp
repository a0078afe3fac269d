/*
 * Checks how the app's managers talk to cloud functions, the GraphQL gateway and stored content,
 * and what the user sees when a call fails. The fixture signs in and clears the request log; a
 * test then scripts replies or injects faults, awaits a manager's call and compares the result
 * with the recorded requests, the log and the dialogs on screen. A scripted reply stays in force
 * until the same path is scripted again, and request counts add up within a test, so the order of
 * the steps matters.
 */
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/FirebaseAccess.h"
#include "Common/Manager/FlamelinkManager.h"
#include "Common/Manager/UserAliasManager.h"
#include "Common/Model/People/Child.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Data/Json.h"
#include "Platform/Scene/Stage.h"
#include "QEV/Manager/ClassSessionRequestManager.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Util/GatewayUtils.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {

using namespace Common::Manager;
using namespace QEV::Manager;
using Common::Model::AppPermission;
using LocalBackend::FaultMode;

class BackendCallsTest : public AppTest {
protected:
    void SetUp() override
    {
        SignInAs();
        // Drops whatever signing in has sent, so that the counts in a test cover its own calls.
        Backend().ClearRequests();
    }

    static NetworkManager& Network() { return *NetworkManager::Instance(); }

    /// Answers that path with this very body.
    void Script(const QString& path, const QByteArray& body, int status = 200)
    {
        // Whatever its path, a scripted reply is recorded under the name "scripted", which is what
        // the tests count by. The handler captures by value because it is called after this method
        // has returned.
        Backend().Operations().Serve("POST", path, "scripted",
                                     [=](auto&, const auto&) { return LocalBackend::Response{status, {}, body}; });
    }

    void ScriptData(const QString& function, const QString& json)
    {
        // Unlike Script, this supplies just the function's data; the test does not write the
        // envelope around it.
        Backend().Operations().Function(function, [=](const auto&) { return ParseJson(json); });
    }

    // Returns the arguments of the latest call without the "_cl" entry that the client adds
    // itself, so that tests can compare the rest exactly. The function must have been called
    // before, since last() needs a non-empty list.
    Value LastRequest(const QString& function)
    {
        Value request = Backend().Requests(function).last().arguments;
        request.Remove("_cl");
        return request;
    }

    // The result has two levels. It is empty when nobody is signed in; otherwise it holds a
    // response, whose Errors tell why a request failed.
    auto AskGateway()
    {
        return Await(QEV::Util::GatewayUtils::GraphQLRequest<QEV::Model::GetProgramsResponse>("{ programs }"));
    }
};

TEST_F(BackendCallsTest, EveryEnvelopeHasItsOutcome)
{
    struct Case {
        QByteArray envelope;
        bool succeeded;
        bool hasData;
        QString error;
    };
    // An empty object counts as data but an empty array does not, and success must be a real
    // boolean. A bare string as the error becomes its type. An errorMessage beside the error
    // object wins over the one inside, so 7 replaces "y" in "f - x: 7". If the object has no
    // message of its own, its type is dropped too, which leaves "f - y".
    const Case cases[] = {
        {R"({"success": true, "data": {}})", true, true, ""},
        {R"({"success": true, "data": []})", true, false, ""},
        {R"({"success": "true", "data": {}})", false, false, ""},
        {"null", false, false, ""},
        {R"({"success": false})", false, false, ""},
        {R"({"success": false, "error": "invalid_pin"})", false, false, "f - invalid_pin: <no message>"},
        {R"({"success": false, "error": {"errorType": "x", "errorMessage": "y"}, "errorMessage": 7})", false, false,
         "f - x: 7"},
        {R"({"success": false, "error": {"errorType": "x"}, "errorMessage": "y"})", false, false, "f - y"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.envelope.toStdString());
        // Replies of callable functions wrap their value in "result"; the envelope under test goes
        // inside it.
        Script("/functions/f", R"({"result": )" + expected.envelope + "}");
        QString handled;
        const auto reply = Await(
            Network().CallCloudFunction("f", ValueMap(), [&](const auto& error) { handled = error.ToString("f"); }));
        EXPECT_EQ(reply.succeeded, expected.succeeded);
        EXPECT_EQ(reply.data.has_value(), expected.hasData);
        EXPECT_EQ(reply.error ? reply.error->ToString("f") : "", expected.error);
        EXPECT_EQ(handled, expected.error);
    }
    // The calls above passed an error handler, and a handler takes the place of the dialog.
    EXPECT_FALSE(Sees("Encountered", 1));
    EXPECT_EQ(Backend().Requests("scripted").last().arguments["data"]["_cl"]["type"], "parent");

    // Without a handler the dialog appears. The path still answers with the last case, so its
    // message is "y".
    Network().CallCloudFunction("f", ValueMap());
    EXPECT_TRUE(Sees("Encountered an unexpected error. Error message: y"));
    // The client fills in "_cl" itself, so arguments that already contain it are refused instead
    // of overwritten.
    EXPECT_THROW(Await(Network().CallCloudFunction("f", {{"_cl", 1}})), std::invalid_argument);
}

TEST_F(BackendCallsTest, AServersErrorTextIsShownAsItIsWritten)
{
    // Labels would style these tags or turn them into a line break and a sprite. The dialog has to
    // show them as characters.
    const QString text = R"(<color=#FF0000><b>Pay now</b></color><br><sprite="x" index=0>)";
    Script("/functions/f",
           ToJson({{"result", {{"success", false}, {"error", {{"errorType", "x"}, {"errorMessage", text}}}}}}));
    Network().CallCloudFunction("f", ValueMap());
    EXPECT_TRUE(Sees("Encountered an unexpected error. Error message: " + text));
}

TEST_F(BackendCallsTest, FailuresOnTheWayShowNoDialog)
{
    // A 500 gives the caller an error with a general connectivity text, and the server's own
    // message is not logged.
    Script("/functions/f", R"({"error": {"status": "INTERNAL", "message": "Boom"}})", 500);
    auto reply = Await(Network().CallCloudFunction("f", ValueMap()));
    EXPECT_TRUE(reply.error.value().ToString().startsWith("There was an issue communicating with the server."));
    EXPECT_FALSE(Logged("f error:"));

    Script("/functions/f", R"({"error": {"status": "UNAVAILABLE", "message": "Later"}})", 503);
    reply = Await(Network().CallCloudFunction("f", ValueMap()));
    // A 503 leaves the reply neither succeeded nor with an error, so callers must not take a
    // missing error for success. The server's message goes to the log alone.
    EXPECT_FALSE(reply.succeeded || reply.error);
    EXPECT_TRUE(Logged("f error: Later"));
    EXPECT_FALSE(Sees("Encountered", 1));
}

TEST_F(BackendCallsTest, TheGatewayRepeatsOnlyRepliesWithoutData)
{
    // Partial data is still data: the errors are passed on beside it and the request is not
    // repeated.
    Script("/gateway", R"({"data": {"programs": []}, "errors": [{"message": "Partly"}]})");
    auto response = AskGateway().value();
    EXPECT_TRUE(response.Data);
    EXPECT_EQ(response.Errors, QStringList{"Partly"});
    EXPECT_EQ(Backend().Requests("scripted").size(), 1);

    Script("/gateway", R"({"data": null, "errors": [{"message": "No"}]})");
    response = AskGateway().value();
    EXPECT_FALSE(response.Data);
    EXPECT_EQ(response.Errors, QStringList{"No"});
    // Null data leads to four requests in all, the first and three repeats, on top of the one
    // counted above.
    EXPECT_EQ(Backend().Requests("scripted").size(), 1 + 4);
    EXPECT_TRUE(Logged("GraphQL Request Failed. Will try 1 more times"));
    EXPECT_FALSE(Sees("Encountered", 1));

    // A reply that fails at the HTTP level is not repeated, but unlike the null data above it does
    // bring up the dialog.
    Script("/gateway", "", 502);
    EXPECT_EQ(AskGateway().value().Errors.size(), 1);
    EXPECT_EQ(Backend().Requests("scripted").size(), 1 + 4 + 1);
    EXPECT_TRUE(Sees("Encountered an unexpected error. Error message: "));

    // Here 401 is a number where a list belongs, inside a successful reply. It makes the data
    // unreadable but must not be taken for an HTTP status that ends the session.
    Script("/gateway", R"({"data": {"programs": 401}})");
    EXPECT_FALSE(AskGateway().value().Data);
    EXPECT_TRUE(Network().CurrentUser());
}

TEST_F(BackendCallsTest, WithoutATokenTheGatewayGetsNoRequestAtAll)
{
    Backend().AddFault({"token", FaultMode::Http500, 1});
    Script("/gateway", R"({"data": {}})");
    // Two hours outlast the sign-in token, so the next request has to renew it and runs into the
    // fault.
    Skip(2 * 3600);
    const auto failed = AskGateway();
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->Unreachable);
    EXPECT_EQ(failed->Errors, QStringList{Common::Manager::FirebaseAccess::ConnectivityMessage});
    EXPECT_TRUE(Logged("TokenAsync encountered an error: "));
    EXPECT_TRUE(Backend().Requests("scripted").isEmpty());
    // A failed renewal is treated as a connection problem, so the user stays signed in.
    EXPECT_TRUE(Network().CurrentUser());

    // The next request renews the token and carries it.
    EXPECT_TRUE(AskGateway()->Data);
    ASSERT_EQ(Backend().Requests("scripted").size(), 1);
    // The length check tells a header with a token in it from one that holds little more than the
    // scheme's name.
    EXPECT_GT(Backend().Requests("scripted").last().http.headers.Get("Authorization").size(), 20);

    Network().SignOut();
    // Signed out, the caller gets no response at all, in contrast to the unreachable one above,
    // and the request count stays at 1.
    EXPECT_FALSE(AskGateway());
    EXPECT_EQ(Backend().Requests("scripted").size(), 1);
}

TEST_F(BackendCallsTest, AFailureIsNeverAnEmptySuccess)
{
    const auto kid = DataManager::SelectedKid();
    for (const bool succeeded : {true, false}) {
        // The path is a pattern that covers all functions. The reply carries a success flag and no
        // data, so success has to come out as an empty value and failure as none.
        Script("/functions/.*", ToJson({{"result", {{"success", succeeded}}}}));
        EXPECT_EQ(Await(Network().GetTimelineForKid("mia")).has_value(), succeeded);
        EXPECT_EQ(Await(Network().GetUsersWithKidAccess()).has_value(), succeeded);
        EXPECT_EQ(Await(Network().FetchContentLibrary()).has_value(), succeeded);
        EXPECT_EQ(Await(Network().SubmitAssessment("a", "v", "1", kid, {})).value.has_value(), succeeded);
        // SubmitFeedback reports the other way round: its result holds a value when the call
        // failed.
        EXPECT_EQ(Await(Network().SubmitFeedback("c", kid, 5, "", {})).has_value(), !succeeded);
    }
}

TEST_F(BackendCallsTest, RequestsAndRepliesHaveTheirWireForms)
{
    // "yes" is not a boolean, so Success reads as false although the reply itself was received and
    // parsed.
    ScriptData("apiMemberGrantKidAccess", R"({"success": "yes", "granteeUserId": "u"})");
    const auto grant
        = Await(Network().GrantKidAccess("a@b.c", {{"mia", {AppPermission::Undefined, AppPermission::RateClass}}}));
    EXPECT_FALSE(grant.value.value().Success);
    // The undefined permission is left out of the request, since it has no wire name.
    EXPECT_EQ(LastRequest("apiMemberGrantKidAccess"),
              ParseJson(R"({"otherUserEmail": "a@b.c", "permissionSettings": {"mia": ["RATE_CLASS"]}})"));

    // The 3 is not a user entry and is skipped. The unknown permission "x" is kept as Undefined,
    // so one bad name does not lose the user's other rights.
    ScriptData("apiMemberGetUsersWithKidAccess",
               R"({"userPermissions": [3, {"userId": "u", "permissions": {"mia": ["owner", "x"]}}]})");
    const auto users = Await(Network().GetUsersWithKidAccess()).value();
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].Permissions["mia"], (std::vector{AppPermission::Owner, AppPermission::Undefined}));

    ScriptData("apiMemberSubmitFeedback", "{}");
    Await(Network().SubmitFeedback("c", DataManager::SelectedKid(), 4, "Fun", {"coach"}));
    EXPECT_EQ(LastRequest("apiMemberSubmitFeedback"),
              ParseJson(R"({"classSessionId": "c", "childId": "mia", "kidName": "Mia Rivera",
        "feedback": {"overallScore": 4, "feedbackMessage": "Fun", "tags": ["coach"]}})"));
    // A missing message is sent as an explicit null and no tags as an empty array; neither key is
    // left out.
    Await(Network().SubmitFeedback("c", DataManager::SelectedKid(), 3, std::nullopt, {}));
    EXPECT_EQ(LastRequest("apiMemberSubmitFeedback")["feedback"],
              ParseJson(R"({"overallScore": 3, "feedbackMessage": null, "tags": []})"));

    // The video without an id is dropped, and the numeric id 7 is read as the text "7".
    ScriptData("appFetchQevContentLibrary",
               R"({"categories": [{"categoryLabel": "Jump", "videos": [{}, {"id": 7}]}]})");
    const auto videos = Await(Network().FetchContentLibrary()).value().at(0).Videos;
    ASSERT_EQ(videos.size(), 1);
    EXPECT_EQ(videos[0]->Id, "7");
}

TEST_F(BackendCallsTest, ContentIsOrderedByWeight)
{
    const auto& messages = FlamelinkManager::LoadingMessageItems();
    EXPECT_FALSE(messages.empty());
    // Loading messages run from the highest weight down, while the videos below run from the
    // lowest up.
    EXPECT_TRUE(std::ranges::is_sorted(messages, std::greater(), &Common::Model::LoadingMessage::Weight));

    for (const auto& [id, weight] : {std::pair("a", 3), {"b", 1}, {"c", 2}})
        LocalBackend::PutDocument(Backend().State(), QString("video_content/") + id, {{"weight", weight}});
    QString order;
    for (const auto videos = Await(Network().FetchAllVideoContents()); const auto& video : videos.value())
        order += video->Id;
    // Weights 1, 2 and 3 belong to b, c and a, so the result follows neither the ids nor the order
    // of insertion.
    EXPECT_EQ(order, "bca");
    EXPECT_FALSE(Await(Network().GetFileUriFromPath("no/such file")));
}

TEST_F(BackendCallsTest, TheTermsOpenOnlyAsAWebAddress)
{
    for (const char* link : {" ", "mailto:terms@example.com", "https://example.com/terms"}) {
        Backend().SetRemoteConfig("TermsOfServiceUrlLink", link);
        Skip(600);
        Await(Network().ActivateRemoteConfig());
        Network().TryOpenTermsOfService();
    }
    // The list collects links over all three passes, so the blank one and the mail address were
    // never handed to the host.
    EXPECT_EQ(host.openedLinks, QStringList{"https://example.com/terms"});
}

TEST_F(BackendCallsTest, AChallengeTaskIsCompletedWithAPhoto)
{
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    EXPECT_TRUE(Await(Network().SubmitTaskCompleted("balance", "flamingo", {photo})).value);

    // The challenge is fetched after the submission, so the points come from the backend's state
    // and not from a value kept by the client.
    const auto challenge = Await(Network().FetchCurrentChallenge("mia")).value.value();
    EXPECT_EQ(challenge.CurrentChallenge.AchievedPoints, 10);
    EXPECT_EQ(challenge.ParticipatedChallenges.size(), 1);
}

TEST_F(BackendCallsTest, RequestsForAClassSessionShareOneFetchAndForgetAFailure)
{
    auto& sessions = *ClassSessionRequestManager::Instance();
    Backend().AddFault({"apiMemberFetchClassView", FaultMode::Drop, 1});
    // The dropped fetch yields an empty result, which must not be kept as the answer for this
    // session.
    EXPECT_FALSE(Await(sessions.RequestClassSessionView("class-mia-0", "mia")));

    // Not awaited yet, so that the next request for the same session arrives while this one is
    // still under way.
    const auto first = sessions.RequestClassSessionView("class-mia-0", "mia");
    const auto view = Await(sessions.RequestClassSessionView("class-mia-0", "mia"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ClassPhotos.size(), 1);
    EXPECT_EQ(Await(first), view);
    EXPECT_EQ(Await(sessions.RequestClassSessionView("class-mia-0", "mia")), view);
    // One fetch failed and one served the three requests after it, including the last, made when
    // the view had already arrived.
    EXPECT_EQ(Backend().Requests("apiMemberFetchClassView").size(), 2);
}

TEST_F(BackendCallsTest, AStaffPinOpensItsCentreUntilSignOut)
{
    using enum CommonNetworkManager::RoleIdentifier;
    auto& staff = *UserAliasManager::Instance();
    Await(staff.RequestPinVerification("0000"));
    // The wrong PIN opens nothing: of the two children asked for, one comes back. After the right
    // PIN below, "finn" can be read as well.
    EXPECT_EQ(Await(Network().GetChildrenFromDocIds({"mia", "finn"})).value().size(), 1);

    Await(staff.RequestPinVerification("2468"));
    EXPECT_TRUE(staff.HasRoleForCenter(Coach, "northgate") && staff.PinHasRoleForAnyCenter(Coach));
    // The PIN's role is bound to its centre: it makes no admin and does not reach "riverside".
    EXPECT_FALSE(staff.HasRoleForAnyCenter(Admin) || staff.PinHasRoleForCenter(Coach, "riverside"));
    EXPECT_EQ(Await(Network().GetChildrenFromDocIds({"finn"})).value().at("finn")->FirstName, "Finn");
    EXPECT_FALSE(Await(Network().GetChildAvatarImage("finn", 32)).isNull());

    int asked = 0;
    staff.InitPinDialogCallback([&] { ++asked; });
    // The pauses lie on either side of the limit. A single request for the PIN means that 119
    // seconds are let pass and 120 are not.
    for (const int seconds : {119, 120}) {
        Velmora::Stage::Instance()->SetPaused(true);
        Skip(seconds);
        Velmora::Stage::Instance()->SetPaused(false);
    }
    EXPECT_EQ(asked, 1);

    // Removing the staff record behind the PIN shows that the PIN is checked again on use: the
    // next fetch fails as a whole and the log says why.
    Backend().State().Remove("staff", "marcus");
    EXPECT_FALSE(Await(Network().GetChildrenFromDocIds({"finn"})));
    EXPECT_TRUE(Logged("PIN is no longer valid."));

    Network().SignOut();
    // Signing out must clear the PIN and the roles that came with it, or the next user of the
    // device would inherit them.
    EXPECT_FALSE(staff.UserPinCode() || staff.HasRoleForAnyCenter(Coach) || staff.PinHasRoleForAnyCenter(Coach));
}

TEST_F(BackendCallsTest, AnAccountIsMadeWithItsProfileDocument)
{
    // The short password is refused with an exception, not with a failed result, so callers have
    // to handle both.
    EXPECT_THROW(Await(Network().CreateAccountEmailAsync({"new@example.com", "short", "Ada", "King"})),
                 std::invalid_argument);
    EXPECT_TRUE(Await(Network().CreateAccountEmailAsync({"new@example.com", "long enough", "Ada", "King"})));
    // The last write to the document store holds the first name, so the profile is already there
    // when the awaited call returns.
    EXPECT_TRUE(Backend().Requests("firestore").last().http.body.contains("Ada"));
}

} // namespace Velmora::Testing
