/*
 * Gathers fixed names, limits and texts of the app in one place; CenterUtils, for one, saves and
 * reads the remembered studio name through its key here. The texts declared with `auto` are plain
 * character pointers, so == between two of them compares addresses and not letters.
 */
#pragma once

/// Constants of the parent app.
namespace Velmora::QEV::Util::AppConstants {

// These texts name stored values. If one is changed, a value that an installed app saved under the
// old text is no longer found.
inline constexpr auto PrefsKey_LastUsedStudioName = "LastUsedStudioName";
inline constexpr auto PrefsKey_SelectedKidId = "SelectedKidId";
inline constexpr auto PrefsKey_WatchedVideos = "WatchedVideos";
inline constexpr auto PrefsKey_LastSeenReleaseNotes = "LastSeenReleaseNotes";
inline constexpr auto PrefsKey_FcmToken = "FcmToken";
inline constexpr auto PrefsKey_FcmTokenLastUpload = "FcmTokenLastUpload";
inline constexpr auto PrefsKey_JerseySizes = "JerseySizes";

// Qt's Android activity class with its full package name; a lookup by name needs it letter for
// letter.
inline constexpr auto MainActivityName = "org.qtproject.qt.android.bindings.QtActivity";
inline constexpr auto SavedImageGalleryAlbum = "Velmora";
inline constexpr auto AttendanceStreakTrophyGroupId = "attendance_streak";

/// In seconds.
inline constexpr float MessageDismissFadeTime = 1.0F;
inline constexpr int NumberOfFetchedAttendances = 200;
inline constexpr int TimelinePageSize = 32;

/// For families of centres that have moved to the outside member platform.
inline constexpr auto GlofoxMessaging
    = "We have a new platform to manage all things Velmora! Please download our new app and remove this one. With the "
      "new Velmora Member app, you'll enjoy enhanced features like rescheduling classes, updating your membership and "
      "more!<br><br>You can now find all pictures and class progress in the after-class email. If you want to keep any "
      "pictures from this app, please download them before you remove the app.";

// The template properties that drive show and state animations.
inline constexpr auto AnimatorBShow = "bShow";
inline constexpr auto AnimatorNState = "nState";

} // namespace Velmora::QEV::Util::AppConstants
