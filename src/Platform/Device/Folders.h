#pragma once

#include <QString>

/// The folders in which the app keeps its files. They have no trailing separator and may not exist yet.
namespace Velmora::Device {

/// For files that must outlast the process.
QString PersistentDataPath();
/// For files that the system may delete at any time.
QString TemporaryCachePath();
QString ConfigPath();
QString PicturesPath();

/// Makes the app's own folders, and all in them, the user's alone; files that an older version wrote were not.
void MakeAppFoldersOwnerOnly();

} // namespace Velmora::Device
