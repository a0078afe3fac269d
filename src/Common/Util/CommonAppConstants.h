/*
 * Names, keys, limits and sizes fixed at compile time, so that code using the same setting or
 * limit agrees on one value.
 */
#pragma once

#include <QtGlobal>

/// Constants that all of Velmora's apps share.
namespace Velmora::Common::Util::CommonAppConstants {

inline constexpr auto tagScreenParent = "ScreenParent";
/// The boolean property on which a template plays its show and hide animations.
inline constexpr auto AnimatorBShow = "bShow";

inline constexpr auto PrefsKey_MusicVolume = "vl.MusicVolume";
inline constexpr auto PrefsKey_SoundVolume = "vl.SoundVolume";
inline constexpr auto PrefsKey_MusicEnabled = "vl.MusicEnabled";
inline constexpr auto PrefsKey_SoundEnabled = "vl.SoundEnabled";
// Has no "vl." prefix, unlike the keys around it, so the prefix cannot be added by rule.
inline constexpr auto PrefsKey_LastRemoteConfigActivationTimestamp = "LastRemoteConfigActivationTimestamp";
inline constexpr auto PrefsKey_CoachLocalDataEnabled = "vl.CoachLocalDataEnabled";
inline constexpr auto PrefsKey_CoachLocalDataPath = "vl.CoachLocalDataPath";

// The day comes first, so these texts do not sort by time: 2 January ("0201...") sorts after 1
// February ("0102...") of the same year.
inline constexpr auto RemoteConfigDateTimeFormat = "ddMMyyyyhhmmss";
inline constexpr qint64 SupportID = -14;
inline constexpr int MaxNativeImageSize = 1920;
inline constexpr auto LocalProgressionMapPath = "./Assets/VelmoraCommon/Velmora/GameAssets/progression_map.json";

namespace VelmoraBackend {
inline constexpr auto LiveEnvironmentName = "vlu-live";
inline constexpr auto DevEnvironmentName = "velmora-at-home";
} // namespace VelmoraBackend

namespace Memory {
inline constexpr int Kilobyte = 1024;
// 1,048,576 as an int, so a product overflows from 2048 * Megabyte on.
inline constexpr int Megabyte = 1024 * Kilobyte;
} // namespace Memory

} // namespace Velmora::Common::Util::CommonAppConstants
