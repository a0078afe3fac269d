/*
 * Builds the default values for the remote-config keys from literals, texts of the environment and
 * small records that ToValue converts. Each entry should keep the kind of value that readers of
 * its key expect, be it a flag, a number, a text, a list or a record.
 */
#include "QEV/Model/Config.h"

#include "Common/Model/Challenge.h"
#include "Platform/Data/Record.h"
#include "Platform/Environment/Environment.h"
#include "QEV/Model/SettingsDocuments.h"

namespace Velmora::QEV::Model::Config {

namespace {

ClassFeedbackConfig DefaultClassFeedback()
{
    // Designated initialisers must follow the order in which the struct declares its members, so
    // these lines cannot be rearranged freely.
    return {
        .LowFeedbackTitle = "Would you like to provide more feedback?",
        .LowFeedbackText = "Please let us know how we can better improve your Velmora experience.",
        .HighFeedbackTitle = "We appreciate your feedback!",
        .HighFeedbackText = "What part of your Velmora experience stood out to you the most?",
        .LowSubmittedTitle = "We're on it!",
        .LowSubmittedText = "We are working to continuously improve your experience and are eager to address your "
                            "concerns. If you would like to follow up with your center director directly regarding "
                            "your experience, please feel free to reach out.",
        .HighSubmittedTitle = "Thank you for providing feedback!",
        .HighSubmittedText = "We look forward to continuously hearing from you and improving your experience.",
    };
}

} // namespace

// The map is built anew on each call, and the support and developer entries depend on the
// environment.
ValueMap CreateDefault()
{
    // The type needs its namespace here, because ChallengeInfoContent alone names the key constant
    // of this namespace.
    const Common::Model::ChallengeInfoContent challenge{
        .NoItemsMessage = "There is no Challenge content at this time. Check back soon!"};
    const NoFocusInfo noFocus{"No Focus Content Available",
                              "We could not find a Focus for this kid's program. Please contact your Center Director "
                              "or submit a ticket through Support."};
    const QString developer = Environment::Text("developerEmail");

    // The constants on the left can differ from their key text: QEVReleaseNotesStoragePath stands
    // for "ReleaseNotesStoragePath". The blank QevVersionInfo makes VersionManager find no version
    // record, so the client counts as current. An empty developer text gives an empty whitelist
    // instead of a list with one empty entry.
    return {
        {LoginButtonOrder, QStringList{"email"}},
        {MaxBackgroundTimeTillLock, 120},
        {QEVSupportEmails, Environment::Text("supportEmail")},
        {ShowBetaWarningForLoggedIn, false},
        {QEVReleaseNotesStoragePath, "release_notes/QEVReleaseNotes.yaml"},
        {StoreLinkInfoPath, "store_info/storeInfo.yaml"},
        {StoreEnabled, false},
        {QevVersionInfo, ""},
        {ChallengeInfoContent, ToValue(challenge)},
        {ManageMembershipLink, ""},
        {NoKidsMessage, ""},
        {QevClassFeedbackConfig, ToValue(DefaultClassFeedback())},
        {QEVStreakBreakWarningMessage, "Attend a class by {break_date} to keep your Streak"},
        {QEVHelpUrls, ToValue(Model::QEVHelpUrls())},
        {QEVNoFocusInfo, ToValue(noFocus)},
        {QEVJerseyConfig,
         ToValue(QevJerseyConfig{.ClassesUntilRankupJerseyAlert = 3, .DaysSinceConfirmedThreshold = 30})},
        {QEVDevDateSetterWhitelist, developer.isEmpty() ? QStringList() : QStringList{developer}},
        {QevRoadmapEnabled, false},
        {QevFocusEnabled, true},
    };
}

} // namespace Velmora::QEV::Model::Config
