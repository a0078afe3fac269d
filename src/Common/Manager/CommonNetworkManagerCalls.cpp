// The backend manager's cloud functions: the envelope, and the calls that all of Velmora's apps share.

#include "Common/Manager/CommonNetworkManager.h"

#include "Common/DataLayer/DataManagerUtils.h"
#include "Common/Manager/FirebaseAccess.h"
#include "Common/Manager/UserAliasManager.h"
#include "Common/Model/People/Child.h"
#include "Common/Util/AnalyticUtils.h"
#include "Common/Util/Cache/TextureCache.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Firebase/Functions.h"

namespace Velmora::Common::Manager {

namespace {

std::optional<Firebase::ErrorCode> CodeOf(const std::exception& failure)
{
    // Failures that don't come from Firebase have no code, so they match none of the codes the
    // caller compares with.
    const auto* refusal = dynamic_cast<const Firebase::FirebaseException*>(&failure);
    return refusal ? std::optional(refusal->Code()) : std::nullopt;
}

/// The membership software's image library knows its first path segment in capitals only.
QString WithLibrarySegmentInCapitals(QString url)
{
    const QString marker = DataLayer::DataManagerUtils::ZenAvatarHost();
    const qsizetype host = url.indexOf(marker);
    // An empty marker would be found at position 0, and the wrong part of the address would be put
    // in capitals.
    if (marker.isEmpty() || host < 0)
        return url;

    // The marker has to end right before the segment. With "host/" as marker, "host/ab/p.png"
    // becomes "host/AB/p.png"; with no further slash the address stays as it is.
    const qsizetype start = host + marker.size();
    const qsizetype end = url.indexOf('/', start);
    return end < 0 ? url : url.replace(start, end - start, url.mid(start, end - start).toUpper());
}

} // namespace

void CommonNetworkManager::SetErrorHandler(CloudFunctionErrorHandler handler)
{
    m_cloudFunctionErrorHandler = std::move(handler);
}

void CommonNetworkManager::SetKickToLoginCallback(std::function<void()> callback)
{
    m_kickToLoginCallback = std::move(callback);
}

Task<CloudFunctionReply> CommonNetworkManager::CallCloudFunction(QString endpointName, Value requestBody,
                                                                 CloudFunctionErrorHandler handleErrorsAction)
{
    if (!m_app)
        co_return CloudFunctionReply::Failure(FirebaseAccess::NoFunctionsMessage);

    // Kept from before the wait, because another user may have signed in by the time the answer
    // arrives.
    const auto caller = m_currentUser;
    Value envelope;
    try {
        const double start = Clock::RealTime();
        envelope = co_await m_app->GetFunctions()->Call(endpointName, requestBody);
        // Reached only when the call didn't throw, so failed calls are not timed. Seconds become
        // milliseconds: 0.25 gives 250.
        Util::AnalyticUtils::CloudFunctionCallTime(endpointName, float((Clock::RealTime() - start) * 1000));
    } catch (const std::exception& failure) {
        const auto code = CodeOf(failure);
        // This reply carries an error but returns before the handlers, so the caller has to look
        // at it.
        if (code == Firebase::ErrorCode::Internal)
            co_return CloudFunctionReply::Failure(FirebaseAccess::ConnectivityMessage);
        // A refusal that arrives after someone else signed in belongs to the earlier user and must
        // not send the new one to the login.
        if (code == Firebase::ErrorCode::Unauthenticated && m_kickToLoginCallback && !HasReplaced(caller))
            m_kickToLoginCallback();
        Log::Error(endpointName + " error: " + failure.what());
        co_return {};
    }

    const auto reply = CloudFunctionReply::FromEnvelope(envelope);
    // The call's own handler takes the place of the default one, and runs before the caller gets
    // the reply.
    const auto& handler = handleErrorsAction ? handleErrorsAction : m_cloudFunctionErrorHandler;
    if (reply.error && handler)
        handler(*reply.error);
    co_return reply;
}

Task<CloudFunctionReply> CommonNetworkManager::CallAndLogError(QString endpointName, Value requestBody,
                                                               CloudFunctionErrorHandler handleErrorsAction)
{
    // The call is virtual, so a subclass's override is used here too. Errors made on this side,
    // such as a lost connection, are logged as well.
    const auto reply = co_await CallCloudFunction(endpointName, requestBody, handleErrorsAction);
    if (reply.error)
        Log::Error(reply.error->ToString(endpointName));
    co_return reply;
}

Task<CloudResult<bool>> CommonNetworkManager::RequestOtpEmail(QString email)
{
    // IgnoreError is a real handler, so the default one stays out and the caller shows the
    // returned error. The value is true only if the reply holds a data map.
    const auto reply = co_await CallAndLogError("apiRequestOneTimePassword", {{"email", email}}, IgnoreError);
    co_return {reply.data.has_value(), reply.error};
}

Task<CloudResult<bool>> CommonNetworkManager::AttemptOtpLogin(QString email, QString otp)
{
    const auto reply = co_await CallAndLogError("apiSubmitOneTimePassword",
                                                {{"email", email}, {"oneTimePassword", otp}}, IgnoreError);
    const QString token = reply["token"].AsString();
    // Without a usable token no sign-in is tried. The error may be unset even then, so callers
    // must check the value too.
    if (token.trimmed().isEmpty())
        co_return {false, reply.error};
    // RequireApp throws when there is no app, rather than giving a false result.
    co_return {co_await RequireApp().GetAuth()->SignInWithCustomToken(token) != nullptr, std::nullopt};
}

Task<bool> CommonNetworkManager::LoginAccountAsync(QString email, QString password)
{
    co_return co_await RequireApp().GetAuth()->SignInWithEmailAndPassword(email, password) != nullptr;
}

auto CommonNetworkManager::GetChildrenFromDocIds(QStringList docIds) -> Task<std::optional<ChildrenById>>
{
    if (!m_currentUser)
        co_return std::nullopt;

    Value request{{"docIds", docIds}};
    // The PIN is sent only when a staff member has one stored.
    if (const auto* staff = UserAliasManager::Instance(); staff && staff->UserPinCode())
        request.Set("pin", staff->UserPinCode());

    // No handler is passed, so an error the function reports goes to the default one, an invalid
    // PIN included.
    const auto reply = co_await CallAndLogError("httpsApiFetchKid", request);
    if (reply.HasErrorType(UserAliasManager::InvalidPinError))
        UserAliasManager::OnPinGoneBad();
    // No value means that the request failed or gave no usable answer; an empty map means that it
    // found no children.
    if (!reply["kids"].IsMap())
        co_return std::nullopt;

    ChildrenById children;
    for (const auto& [id, fields] : reply["kids"].AsMap()) {
        // Entries that are not maps are skipped, so the result can hold fewer children than were
        // asked for.
        if (fields.IsMap())
            children[id] = std::make_shared<Model::Child>(id, fields);
    }
    co_return children;
}

Task<QImage> CommonNetworkManager::GetChildAvatarImage(QString id, int maxSize)
{
    const auto children = co_await GetChildrenFromDocIds({id});
    // The request can succeed without this child, and at() would then throw.
    if (!children || !children->contains(id))
        co_return {};
    co_return co_await GetChildAvatarImageFromChild(children->at(id), maxSize);
}

Task<QImage> CommonNetworkManager::GetChildAvatarImageFromChild(std::shared_ptr<Model::Child> child, int maxSize)
{
    // A missing child or address becomes empty text, which has no scheme and so ends as an empty
    // image.
    return GetChildAvatarImageFromUrl(child ? child->AvatarUrl.value_or(QString()) : QString(), maxSize);
}

Task<QImage> CommonNetworkManager::GetChildAvatarImageFromUrl(QString url, int maxSize)
{
    // The pattern may match anywhere in the text, so it says nothing about the scheme.
    const QUrl address(WithLibrarySegmentInCapitals(url));
    // The pattern is tried on the address as given, the scheme on the one that will be loaded.
    // Both must pass before the cache or the network is used.
    if (!IsValidUrl(url) || (address.scheme() != "http" && address.scheme() != "https"))
        co_return {};
    co_return co_await Util::TextureCache::LoadFromCacheOrDownload(address, {}, maxSize);
}

bool CommonNetworkManager::IsValidUrl(const QString& url)
{
    return DataLayer::DataManagerUtils::IsValidUrl(url);
}

} // namespace Velmora::Common::Manager
