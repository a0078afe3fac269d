#pragma once

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Model/People/MemberAccount.h"
#include "Common/Model/PermissionRecord.h"
#include "Common/Model/Timeline/TimelineEvent.h"
#include "Common/Model/VideoContent.h"
#include "Platform/Firebase/Firestore.h"
#include "Platform/Scene/Singleton.h"
#include "QEV/Manager/NetworkResults.h"
#include "QEV/Model/ClassSessionParentView.h"
#include "QEV/Model/ContentLibraryCategory.h"
#include "QEV/Model/GraphQL/Kid.h"

namespace Velmora::QEV::Manager {

/// The parent app's backend manager: the session from sign-in to sign-out, and one typed operation for each call.
///
/// An operation that gives an optional list gives none when the call failed, so that callers can keep what they have.
class NetworkManager : public Common::Manager::CommonNetworkManager, public Singleton<NetworkManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    template <class T>
    using Result = Common::Manager::CloudResult<T>;
    template <class T>
    using OptionalList = std::optional<std::vector<T>>;

    using CommonNetworkManager::CommonNetworkManager;

    Task<> InitManager() override;
    Task<Common::Manager::CloudFunctionReply>
    CallCloudFunction(QString endpointName, Value requestBody,
                      Common::Manager::CloudFunctionErrorHandler handleErrorsAction = {}) override;
    static void ShowGenericError(const CloudFunctionError& error);
    static void DebugLog(const QString& message);

    // The session

    /// Loads the account and its kids into `DataManager`; false when that failed or the user has changed meanwhile.
    Task<bool> LoadProfileInfoAsync();
    /// The profile load of a sign-in is under way; the gateway leaves it to tell the parent about a failure.
    bool IsLoadingProfile() const { return m_loadingProfile; }
    /// The signed-in parent's profile could not be loaded for want of a connection or of a working backend. The
    /// sign-in is kept, and `RetryProfileLoad` tries again.
    bool ProfileUnreachable() const { return m_profileUnreachable; }
    /// After `ProfileUnreachable`, the rest of the sign-in: the profile, then the screen that follows.
    Task<> RetryProfileLoad();
    Task<> KickUserToLogin(bool showDialog);
    /// Runs `refresh` once, when the rank list arrives, unless `context` is gone by then. Nothing when the list is
    /// there already: the app runs without it, and asks for it again now and then.
    static void RefreshWhenRanksArrive(const QObject* context, std::function<void()> refresh);
    Task<bool> StoreProfileInfoAsync(QString userName, QString email);
    Task<bool> CreateAccountEmailAsync(Common::Model::EmailAccountCreationInfo emailInfo);

    // Family access

    Task<OptionalList<Common::Model::PermissionRecord>> GetUsersWithKidAccess();
    Task<Result<std::optional<GrantKidAccessResult>>>
    GrantKidAccess(QString userEmail, OrderedMap<std::vector<Common::Model::AppPermission>> permissions);
    Task<Result<bool>> RevokeKidAccess(QString userId);

    // Assessments

    Task<std::shared_ptr<Common::Model::Assessment>> GetAssessmentForAgeInMonths(int ageInMonths);
    /// Gives no response when the answers were not accepted, with or without an error.
    Task<Result<std::optional<SubmitAssessmentResponse>>>
    SubmitAssessment(QString assessmentId, QString versionName, QString versionId, std::shared_ptr<Model::Kid> kid,
                     std::vector<Common::Model::AssessmentAnswer> answers);
    /// For the current kid. After a failed call the response has no maps; the error only reaches the default dialog.
    Task<Result<std::optional<FetchAssessmentResponse>>> FetchAssessmentResults();

    // Feed, classes and content

    Task<Result<std::optional<HomeScreenFeedResult>>> FetchHomeScreenFeed();
    /// Gives an error for every failure, and none only when the feedback was accepted. Without a message the feedback
    /// carries a null one.
    Task<std::optional<CloudFunctionError>> SubmitFeedback(QString classSessionId, std::shared_ptr<Model::Kid> kid,
                                                           int score, std::optional<QString> message, QStringList tags);
    Task<OptionalList<std::shared_ptr<Common::Model::TimelineEvent>>>
    GetTimelineForKid(QString kidId, std::vector<Common::Util::TimelineEventType> filters = {});
    Task<OptionalList<Model::ContentLibraryCategory>> FetchContentLibrary();

    // Content management and storage

    /// Lightest first. Fails when the collection cannot be reached.
    Task<OptionalList<std::shared_ptr<Common::Model::VideoContent>>> FetchQevVideoContent();
    Task<OptionalList<std::shared_ptr<Common::Model::VideoContent>>> FetchAllVideoContents();
    Task<std::optional<QUrl>> GetFileUriFromPath(QString path);
    Task<> TryOpenQevReleaseNotes(bool ignoreLastSeen);
    Task<std::optional<QString>> GetStoreInfo();
    void TryGetStoreInfo();
    void TryOpenTermsOfService();

    // Functions that the backend shares with Velmora's other apps

    Task<std::shared_ptr<Model::ClassSessionParentView>> FetchClassSessionView(QString classSessionId, QString kidId);
    Task<Result<std::optional<FetchChallengeResponse>>> FetchCurrentChallenge(QString kidId);
    Task<Result<bool>> SubmitTaskCompleted(QString challengeId, QString taskId, QList<QImage> images = {});
    Task<std::optional<QString>> GetStudioNameForUser(QString userId);

signals:
    /// The rank list is there, at start or after the app had started without it.
    void rankListLoaded();

protected:
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;
    void AfterRemoteConfigLoaded() override;
    Task<> AfterLoginAsync() override;
    Task<> AfterLogoutAsync() override;
    Value GetRemoteConfigDefaults() const override;

private:
    enum class ProfileLoad { Loaded, Failed, Unreachable };

    Task<> CompleteSignIn();
    Task<ProfileLoad> LoadProfile();
    /// The rank list of the whole process. False when it could not be had; every failure is logged here.
    Task<bool> LoadRanks();
    /// Asks again after a pause that grows with each failure, until the list is there.
    Task<> KeepAskingForRanks();
    /// Cuts the pause short: a parent who loads the profile may have found the connection again.
    void AskForRanksSoon();
    Task<> ReturnToLogin(QString errorMessage);
    Task<> CloseSession();
    Task<> OpenReleaseNotesAfterWelcome();
    Task<std::optional<QString>> LoadStorageText(QString pathConfigKey);
    Task<OptionalList<std::shared_ptr<Common::Model::VideoContent>>> FetchVideos(Firebase::Query query);

    /// Ends the pause of `KeepAskingForRanks`; none outside it.
    std::optional<TaskSource<>> m_ranksPause;
    Task<> m_afterLogout;
    bool m_loadingProfile = false;
    bool m_profileUnreachable = false;
};

} // namespace Velmora::QEV::Manager
