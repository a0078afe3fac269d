/*
 * Names the remote-config keys once, so that the defaults and the code that looks values up share
 * the same spelling. CreateDefault supplies a starting value for each key.
 */
#pragma once

#include "Platform/Data/Value.h"

/// The remote-config keys of the shared library.
namespace Velmora::Common::Model::CommonConfig {

// The text is the key itself, so it has to match the server's; the name of the constant can change
// freely.
inline constexpr auto DelaySecondsAfterPreloadMantra = "DelaySecondsAfterPreloadMantra";
inline constexpr auto ClassesUntilNotNewStudent = "ClassesUntilNotNewStudent";
inline constexpr auto ProgressBetweenAdvancement = "ProgressBetweenAdvancement";
inline constexpr auto MinLevel = "MinLevel";
inline constexpr auto MaxLevel = "MaxLevel";
// Separate from the key in minutes below, with its own default: 300 seconds here against 720
// minutes there. Changing one does not change the other.
inline constexpr auto RemoteConfigCacheExpirationTicks = "RemoteConfigCacheExpirationTicks";
inline constexpr auto RemoteConfigCacheExpirationMinutes = "RemoteConfigCacheExpirationMinutes";
inline constexpr auto RemoteConfigFetchTimeoutInSeconds = "RemoteConfigFetchTimeoutInSeconds";
inline constexpr auto RemoteConfigLocalDataOutdatedTicks = "RemoteConfigLocalDataOutdatedTicks";
inline constexpr auto OtpExpirationMinutes = "OtpExpirationMinutes";
inline constexpr auto CachingFeatureEnabled = "CachingFeatureEnabled";
inline constexpr auto HygraphEndpoint = "HygraphEndpoint";
inline constexpr auto ActiveRankLevelSet = "ActiveRankLevelSet";
inline constexpr auto DataLayerCacheLifetimeMinutes = "DataLayerCacheLifetimeMinutes";
inline constexpr auto LegacyGatewayUrlDev = "LegacyGatewayUrlDev";
inline constexpr auto LegacyGatewayUrlLive = "LegacyGatewayUrlLive";

/// The values that hold until the server sends its own. Addresses come from the environment file.
ValueMap CreateDefault();

} // namespace Velmora::Common::Model::CommonConfig
