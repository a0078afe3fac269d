#pragma once

#include "Platform/Data/Value.h"

/// The remote-config keys of the parent app.
namespace Velmora::QEV::Model::Config {

inline constexpr auto LoginButtonOrder = "LoginButtonOrder";
inline constexpr auto MaxBackgroundTimeTillLock = "MaxBackgroundTimeTillLock";
inline constexpr auto QEVSupportEmails = "QEVSupportEmails";
inline constexpr auto ShowBetaWarningForLoggedIn = "ShowBetaWarningForLoggedIn";
inline constexpr auto QEVReleaseNotesStoragePath = "ReleaseNotesStoragePath";
inline constexpr auto StoreLinkInfoPath = "StoreLinkInfoPath";
inline constexpr auto StoreEnabled = "StoreEnabled";
inline constexpr auto QevVersionInfo = "QevVersionInfo";
inline constexpr auto ChallengeInfoContent = "ChallengeInfoContent";
inline constexpr auto ManageMembershipLink = "ManageMembershipLink";
inline constexpr auto NoKidsMessage = "QEVNoKidsMessage";
inline constexpr auto QevClassFeedbackConfig = "QevClassFeedbackConfig";
inline constexpr auto QEVStreakBreakWarningMessage = "QevStreakBreakWarningMessage";
inline constexpr auto TermsOfServiceUrlLink = "TermsOfServiceUrlLink";
inline constexpr auto QEVHelpUrls = "QEVHelpUrls";
inline constexpr auto QEVNoFocusInfo = "QEVNoFocusInfo";
inline constexpr auto QEVJerseyConfig = "QevJerseyConfig";
inline constexpr auto QEVDevDateSetterWhitelist = "QEVDevDateSetterWhitelist";
inline constexpr auto QevRoadmapEnabled = "QevRoadMapEnabled";
inline constexpr auto QevFocusEnabled = "QevFocusEnabled";

/// The values that hold until the server sends its own. Remote config keeps records and lists as their JSON text.
ValueMap CreateDefault();

} // namespace Velmora::QEV::Model::Config
