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

/// From now on every file and folder that the process makes, Qt's own caches among them, is the user's alone; and so
/// are the app's folders and all in them, which an older version left readable by everyone.
void KeepAppFilesPrivate();

} // namespace Velmora::Device
