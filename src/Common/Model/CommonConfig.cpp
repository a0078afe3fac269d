/*
 * Builds the fallback map of remote-config values, mixing fixed numbers and texts with addresses
 * read from the environment.
 */
#include "Common/Model/CommonConfig.h"

#include "Platform/Environment/Environment.h"

namespace Velmora::Common::Model::CommonConfig {

ValueMap CreateDefault()
{
    // A tick is 100 nanoseconds. The 300 seconds below make 3,000,000,000 ticks, too many for a
    // signed 32-bit integer, so the constant is 64 bits wide and stands first in each product.
    constexpr qint64 TicksPerSecond = 10'000'000;
    return {
        {DelaySecondsAfterPreloadMantra, 1},
        {ClassesUntilNotNewStudent, 1},
        {ProgressBetweenAdvancement, 8},
        {MinLevel, 1},
        {MaxLevel, 3},
        {RemoteConfigCacheExpirationTicks, TicksPerSecond * 300},
        {RemoteConfigCacheExpirationMinutes, 720},
        {RemoteConfigFetchTimeoutInSeconds, 15},
        {RemoteConfigLocalDataOutdatedTicks, TicksPerSecond * 60 * 60 * 24 * 7},
        {OtpExpirationMinutes, 60},
        {CachingFeatureEnabled, true},
        {HygraphEndpoint, Environment::Text("hygraphEndpoint")},
        {ActiveRankLevelSet, "main"},
        {DataLayerCacheLifetimeMinutes, 15},
        {LegacyGatewayUrlDev, Environment::Text("legacyGatewayUrlDev")},
        {LegacyGatewayUrlLive, Environment::Text("legacyGatewayUrlLive")},
    };
}

} // namespace Velmora::Common::Model::CommonConfig
