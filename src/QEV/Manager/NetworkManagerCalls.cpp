// The backend manager's typed operations, one for each cloud function.

#include "QEV/Manager/NetworkManager.h"

#include "Common/Manager/UserAliasManager.h"
#include "Common/Util/RankUtils.h"
#include "Common/Util/TimelineUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Media/Textures.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Model/AssessmentUtils.h"
#include "QEV/Model/Card/CardUtils.h"
#include "QEV/Model/ParentFeedback.h"

using namespace Velmora::Common::Manager;
using namespace Velmora::Common::Model;
using namespace Velmora::Common::Util;
using namespace Velmora::QEV::Model;

namespace Velmora::QEV::Manager {

namespace {

// Handed to the JPEG encoder in `SubmitTaskCompleted`, whose photos travel inside the request as
// base64 and so grow by about a third on top of their encoded size.
constexpr int TaskPhotoQuality = 75;

/// The maps among the elements of a list.
ValueList MapsIn(const Value& list)
{
    // Elements that are not maps are dropped one by one, so a stray null does not spoil the list:
    // [map, null, map] gives two maps, in their old order.
    ValueList maps = list.AsList();
    maps.removeIf([](const Value& element) { return !element.IsMap(); });
    return maps;
}

/// The records that `read` makes of the maps in a list, less those it rejects.
template <class Reader>
auto ReadAccepted(const Value& list, Reader read)
{
    // `decltype` takes the reader's own return type without running it. The reader may give a
    // shared pointer or an optional, as long as the result can be tested in an `if`.
    std::vector<decltype(read(list))> records;
    for (const Value& map : MapsIn(list)) {
        // A null or empty result is how a reader rejects a map. The accepted records keep the
        // order of the list.
        if (auto record = read(map))
            records.push_back(std::move(record));
    }
    return records;
}

// Reads one user's record, with the permissions grouped by kid id. A kid whose list is empty still
// gets an entry, with no permissions in it.
PermissionRecord ReadPermissionRecord(const Value& map)
{
    PermissionRecord record;
    record.UserId = map["userId"].ToText();
    record.UserEmail = map["userEmail"].ToText();
    for (const auto& [kidId, names] : map["permissions"].AsMap()) {
        std::vector<AppPermission> permissions;
        // Names are put in upper case before the conversion, so the case in which the reply writes
        // them makes no difference.
        for (const Value& name : names.AsList())
            permissions.push_back(AppPermissionConverter::FirebaseStringToAppPermission(name.ToText().toUpper()));
        record.Permissions.Set(kidId, permissions);
    }
    return record;
}

// The counterpart of `ReadPermissionRecord` for requests: kid id to list of permission names.
ValueMap WritePermissions(const OrderedMap<std::vector<AppPermission>>& permissionsByKid)
{
    ValueMap settings;
    for (const auto& [kidId, permissions] : permissionsByKid) {
        QStringList names;
        for (const AppPermission permission : permissions) {
            // A permission without a Firebase name is left out. The kid is sent all the same: of
            // two permissions, one of them nameless, one name goes out, and with none left the
            // list is empty.
            if (const auto name = AppPermissionConverter::AppPermissionToFirebaseString(permission))
                names.append(*name);
        }
        settings.Set(kidId, names);
    }
    return settings;
}

// Keeps an absent map apart from an empty one: anything but a map gives nullopt, while a map
// without usable entries gives an empty `FocusById`. Entries whose value is not a map are skipped.
std::optional<FocusById> ReadFocusMap(const Value& map)
{
    if (!map.IsMap())
        return std::nullopt;
    FocusById foci;
    for (const auto& [id, fields] : map.AsMap()) {
        if (fields.IsMap())
            foci.Set(id, std::make_shared<Focus>(fields));
    }
    return foci;
}

// The document reader that `GetAssessmentForAgeInMonths` hands to `AssessmentUtils::CreateModel`,
// which can thus follow references without knowing the manager. It gives the fields alone, not the
// document's id.
Task<Value> ReadDocument(DocumentReference reference)
{
    co_return (co_await NetworkManager::Instance()->RequireApp().GetFirestore()->GetDocument(reference.path)).fields;
}

// The general binding fills the category first, then the videos are read by hand, because a
// `VideoContent` takes its id as a separate argument. The order matters: the assignment replaces
// whatever the binding left in `Videos`.
ContentLibraryCategory ReadCategory(const Value& map)
{
    auto category = FromValue<ContentLibraryCategory>(map, Binding::Firestore);
    category.Videos = ReadAccepted(map["videos"], [](const Value& video) {
        // A video without an "id" is rejected, and the rest of the category stays.
        return video.Contains("id") ? std::make_shared<VideoContent>(video["id"].ToText(), video) : nullptr;
    });
    return category;
}

} // namespace

// Nullopt means that nobody is signed in or the call failed; an empty list means that the call
// succeeded and listed no one.
auto NetworkManager::GetUsersWithKidAccess() -> Task<OptionalList<PermissionRecord>>
{
    if (!CurrentUser())
        co_return std::nullopt;
    const auto reply = co_await CallCloudFunction("apiMemberGetUsersWithKidAccess", ValueMap());
    if (!reply.succeeded)
        co_return std::nullopt;

    std::vector<PermissionRecord> records;
    for (const Value& map : MapsIn(reply["userPermissions"]))
        records.push_back(ReadPermissionRecord(map));
    co_return records;
}

// Without a user or an email address nothing is sent, and the result holds neither a value nor an
// error. Once the call has been made the value is set whatever the outcome, so a caller has to
// look at `Success` and the error, not merely at whether there is a value.
auto NetworkManager::GrantKidAccess(QString userEmail, OrderedMap<std::vector<AppPermission>> permissions)
    -> Task<Result<std::optional<GrantKidAccessResult>>>
{
    if (!CurrentUser())
        co_return {};
    if (userEmail.isEmpty()) {
        Log::Error("Invalid request data, can't call GrantKidAccess");
        co_return {};
    }

    Log::Info("Granting access to " + userEmail);
    const Value request{{"otherUserEmail", userEmail}, {"permissionSettings", WritePermissions(permissions)}};
    const auto reply = co_await CallAndLogError("apiMemberGrantKidAccess", request, IgnoreError);
    co_return {GrantKidAccessResult{reply["success"].AsBool(), reply["granteeUserId"].ToText()}, reply.error};
}

// Works like `GrantKidAccess`, but by user id and with a plain bool. The early returns carry no
// error, so the absence of one does not prove that access was revoked; the bool does.
auto NetworkManager::RevokeKidAccess(QString userId) -> Task<Result<bool>>
{
    if (!CurrentUser())
        co_return {};
    if (userId.isEmpty()) {
        Log::Error("Invalid request data, can't call RevokeKidAccess");
        co_return {};
    }

    Log::Info("Revoking access from " + userId);
    const auto reply = co_await CallAndLogError("apiMemberRevokeKidAccess", {{"otherUserId", userId}}, IgnoreError);
    co_return {reply["success"].AsBool(), reply.error};
}

// Needs no signed-in user. Null stands for a reply without an assessment as well as for a failure.
Task<std::shared_ptr<Assessment>> NetworkManager::GetAssessmentForAgeInMonths(int ageInMonths)
{
    // The try also covers `CreateModel`, which may fetch further documents through `ReadDocument`;
    // an exception from there is logged and ends in null like the others.
    try {
        const auto reply = co_await CallAndLogError("apiMemberFetchAssessment", {{"kidAge", ageInMonths}}, IgnoreError);
        if (const Value fields = reply["assessment"]; fields.IsMap())
            co_return std::make_shared<Assessment>(co_await AssessmentUtils::CreateModel(fields, ReadDocument));
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    co_return nullptr;
}

// Takes the kid from the caller, not from the current selection. Without a user or a kid it ends
// with neither a response nor an error.
auto NetworkManager::SubmitAssessment(QString assessmentId, QString versionName, QString versionId,
                                      std::shared_ptr<Kid> kid, std::vector<AssessmentAnswer> answers)
    -> Task<Result<std::optional<SubmitAssessmentResponse>>>
{
    if (!CurrentUser() || !kid)
        co_return {};

    // The answers go out as a list of pairs of question id and answer key, in the order given.
    ValueList answerKeys;
    for (const AssessmentAnswer& answer : answers)
        answerKeys.append(Value{{"qId", answer.QuestionId}, {"answerKey", answer.UniqueKey}});
    const Value request{{"kidId", kid->Id},
                        {"assessmentId", assessmentId},
                        {"answers", answerKeys},
                        {"versionName", versionName},
                        {"versionId", versionId}};

    const auto reply = co_await CallAndLogError("apiMemberSubmitAssessment", request, IgnoreError);
    // Has to come before the return for a failed call, which would otherwise skip telling the
    // alias manager about the bad PIN.
    if (reply.HasErrorType(UserAliasManager::InvalidPinError))
        UserAliasManager::OnPinGoneBad();
    if (!reply.succeeded)
        co_return {std::nullopt, reply.error};

    SubmitAssessmentResponse response;
    response.AssessmentId = reply["assessmentId"].AsString();
    // Stays empty if the reply has no usable number, so a missing timestamp is not taken for zero.
    response.Timestamp = reply["timestamp"].TryInt();
    // The result is built with the id read above, so `AssessmentId` must be set first. Without a
    // map in the reply the pointer stays null, and the submission still counts as successful.
    if (const Value result = reply["assessmentResult"]; result.IsMap())
        response.AssessmentResult = std::make_shared<AssessmentResults>(response.AssessmentId, result);
    response.FocusMap = ReadFocusMap(reply["focusMap"]);
    co_return {response, std::nullopt};
}

auto NetworkManager::FetchAssessmentResults() -> Task<Result<std::optional<FetchAssessmentResponse>>>
{
    // The selected kid is taken once, before the call, so a change of selection while waiting does
    // not alter which kid the results belong to.
    const auto kid = DataManager::SelectedKid();
    if (!CurrentUser() || !kid)
        co_return {};

    const auto reply = co_await CallAndLogError("apiMemberFetchAssessmentResults", {{"kidId", kid->Id}});
    FetchAssessmentResponse response;
    if (reply.data) {
        // `emplace` makes the map present before anything is read into it: a reply with data but
        // no results gives an empty map, a reply without data leaves it absent.
        auto& results = response.assessmentResults.emplace();
        for (const auto& [id, fields] : reply["assessmentResults"].AsMap()) {
            if (fields.IsMap())
                results.Set(id, std::make_shared<AssessmentResults>(id, fields));
        }
        response.focusMap = ReadFocusMap(reply["focusMap"]);
    }
    co_return {response, std::nullopt};
}

// Has three outcomes: a feed, an error from the call, or neither, when no kid is selected or an
// exception ended the loading.
auto NetworkManager::FetchHomeScreenFeed() -> Task<Result<std::optional<HomeScreenFeedResult>>>
{
    const auto kid = DataManager::SelectedKid();
    if (!kid) {
        Log::Info("No selected kid when trying to load home feed");
        co_return {};
    }

    try {
        const auto reply = co_await CallAndLogError("appQevHomeScreenFeed", {{"childId", kid->Id}});
        if (!reply.data)
            co_return {std::nullopt, reply.error};

        HomeScreenFeedResult feed;
        // Shared data is optional; the cards are read whether or not it came.
        if (const Value shared = reply["sharedCardData"]; shared.IsMap())
            feed.SharedData = SharedCardData::FromMap(shared);
        // A card that `CreateModel` turns down is left out, and the others keep their order. An
        // exception from it, however, gives up the whole feed through the catch below.
        feed.Cards = ReadAccepted(reply["cards"], CardUtils::CreateModel);
        co_return {feed, std::nullopt};
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
        co_return {};
    }
}

// The result reads the other way round from most operations here: nullopt means that the feedback
// was sent, a value says why it was not.
auto NetworkManager::SubmitFeedback(QString classSessionId, std::shared_ptr<Kid> kid, int score,
                                    std::optional<QString> message, QStringList tags)
    -> Task<std::optional<CloudFunctionError>>
{
    // Stands in wherever there is no error to pass on, for a missing kid or a failed call without
    // an explanation, since an empty result would be read as success.
    const CloudFunctionError unexplained{std::nullopt, "The feedback could not be sent."};
    if (!kid)
        co_return unexplained;

    const ParentFeedback feedback{.OverallScore = score, .FeedbackMessage = message, .Tags = tags};
    const Value request{{"classSessionId", classSessionId},
                        {"feedback", ToValue(feedback, Binding::Firestore)},
                        {"childId", kid->Id},
                        {"kidName", kid->FirstName + " " + kid->LastName}};
    const auto reply = co_await CallAndLogError("apiMemberSubmitFeedback", request, IgnoreError);
    if (reply.succeeded)
        co_return std::nullopt;
    co_return reply.error.value_or(unexplained);
}

// Nullopt means no user or a failed call; a kid without events gives an empty list.
auto NetworkManager::GetTimelineForKid(QString kidId, std::vector<TimelineEventType> filters)
    -> Task<OptionalList<std::shared_ptr<TimelineEvent>>>
{
    if (!CurrentUser())
        co_return std::nullopt;

    Value request{{"kidId", kidId}};
    ValueList typeNames;
    for (const TimelineEventType type : filters)
        typeNames.append(TimelineUtils::ConvertTimelineEventTypeToString(type));
    // With no filters the key is left out of the request altogether, instead of sending an empty
    // list of types.
    if (!typeNames.isEmpty())
        request.Set("eventTypeFilter", typeNames);

    const auto reply = co_await CallAndLogError("apiMemberFetchKidTimeline", request);
    if (!reply.succeeded)
        co_return std::nullopt;
    // Years of classes take longer to read than a frame lasts. The records are plain data, and the worker gets its
    // own copy of the rank list, which only the main thread may read.
    co_return co_await RunOnWorker([events = reply["events"], ranks = RankUtils::CopyRankList()] {
        // Runs on the worker and touches nothing but the two captured values. The inner lambda may
        // hold `ranks` by reference because `ReadAccepted` finishes before the outer one is gone.
        // An empty map passes `MapsIn`, so it is rejected here by its size.
        return ReadAccepted(events, [&ranks](const Value& event) {
            return event.Size() > 0 ? TimelineUtils::CreateModel(event, ranks) : nullptr;
        });
    });
}

// Does not ask for a signed-in user. The error is logged here as a warning, under the function's
// name, and the caller sees nullopt.
auto NetworkManager::FetchContentLibrary() -> Task<OptionalList<ContentLibraryCategory>>
{
    const QString function = "appFetchQevContentLibrary";
    const auto reply = co_await CallCloudFunction(function, ValueMap(), IgnoreError);
    if (reply.error)
        Log::Warning(reply.error->ToString(function));
    if (!reply.succeeded)
        co_return std::nullopt;

    std::vector<ContentLibraryCategory> categories;
    for (const Value& map : MapsIn(reply["categories"]))
        categories.push_back(ReadCategory(map));
    co_return categories;
}

// There is no separate test for a failed call: whatever the reason, a reply without a map under
// "classSessionView" gives null.
Task<std::shared_ptr<ClassSessionParentView>> NetworkManager::FetchClassSessionView(QString classSessionId,
                                                                                    QString kidId)
{
    if (!CurrentUser())
        co_return nullptr;
    const auto reply
        = co_await CallAndLogError("apiMemberFetchClassView", {{"classSessionId", classSessionId}, {"kidId", kidId}});
    const Value map = reply["classSessionView"];
    if (!map.IsMap())
        co_return nullptr;

    const auto view = FromValue<std::shared_ptr<ClassSessionParentView>>(map, Binding::Firestore);
    // The photos are built by hand over what the binding made. A reply without the key leaves
    // `ClassPhotos` as the binding left it.
    if (map.Contains("classPhotos"))
        view->ClassPhotos
            = ReadAccepted(map["classPhotos"], [](const Value& photo) { return std::make_shared<ClassPhoto>(photo); });
    co_return view;
}

// The device's current time goes along in UTC, so its time zone does not affect the request.
auto NetworkManager::FetchCurrentChallenge(QString kidId) -> Task<Result<std::optional<FetchChallengeResponse>>>
{
    if (!CurrentUser())
        co_return {};
    const auto reply = co_await CallAndLogError("apiMemberFetchChallenge",
                                                {{"kidId", kidId}, {"clientTimeUtc", ToHttpText(Clock::UtcNow())}});
    if (!reply.succeeded)
        co_return {std::nullopt, reply.error};

    FetchChallengeResponse response;
    // With no challenge under "requested", `CurrentChallenge` stays default-constructed and the
    // call still succeeds, so callers must check its `Challenge` before use.
    if (reply["requested"].IsMap())
        response.CurrentChallenge = FromValue<ChallengeInfo>(reply["requested"], Binding::Firestore);
    for (const Value& map : MapsIn(reply["allParticipated"])) {
        // An entry whose `Challenge` is empty after reading is dropped; unlike the current one,
        // the listed challenges can be relied on to have it.
        if (auto info = FromValue<ChallengeInfo>(map, Binding::Firestore); info.Challenge)
            response.ParticipatedChallenges.push_back(std::move(info));
    }
    co_return {response, std::nullopt};
}

auto NetworkManager::SubmitTaskCompleted(QString challengeId, QString taskId, QList<QImage> images)
    -> Task<Result<bool>>
{
    const auto kid = DataManager::SelectedKid();
    if (!CurrentUser() || !kid)
        co_return {};

    // Filled before the photos are encoded, which suspends, so the request keeps the kid who was
    // selected at the start.
    Value request{{"kidId", kid->Id}, {"challengeId", challengeId}, {"taskId", taskId}};
    QStringList imageData;
    // The photos are encoded one after the other, which keeps `imageData` in the order of
    // `images`.
    for (const QImage& image : images)
        imageData.append((co_await Textures::EncodeJpeg(image, TaskPhotoQuality)).toBase64());
    if (!imageData.isEmpty())
        request.Set("imageData", imageData);

    const auto reply = co_await CallAndLogError("apiMemberSubmitTaskCompleted", request);
    // The bool tells whether the photos arrived, as the reply reports it, not whether the task was
    // recorded. A failed call shows in the error.
    co_return {reply["allImagesUploaded"].AsBool(), reply.error};
}

// A reply without a name and an exception both give nullopt; the exception is logged as well.
Task<std::optional<QString>> NetworkManager::GetStudioNameForUser(QString userId)
{
    try {
        const auto reply = co_await CallAndLogError("apiGetStudioNameForUser", {{"userId", userId}});
        co_return reply["studioName"].TryString();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        co_return std::nullopt;
    }
}

} // namespace Velmora::QEV::Manager
