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

} // namespace Velmora::Device
