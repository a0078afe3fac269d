#pragma once

#include <QStringList>

#include <optional>

namespace Velmora::Common::Storage::PersistentStorageUtils {

// Finds the writable storage folders of a device and saves bytes there.

/// Where a phone's storage folders are looked for. Without one, the app's own data folder is the only storage.
struct DeviceStorage {
    /// Stands in front of "/storage", "/data" and "/mnt"; empty on a real phone.
    QString root;
    QString packageIdentifier;
};

void UseDeviceStorage(const DeviceStorage& storage);

bool IsDirectoryWritable(const QString& path);
/// The folder with these path components, made when only its last is missing; nothing unless it is writable.
std::optional<QString> GetPersistentDataPath(const QStringList& components);
std::optional<QString> PersistentDataPathInternal();
std::optional<QString> PersistentDataPathExternal();
/// In order of preference; looked for once.
QStringList PersistentDataPaths();
std::optional<QString> PersistentDataPath();

bool FileExists(const QString& path, const QString& relativePath);
/// The file in the first folder that has it.
std::optional<QString> GetPersistentFile(const QString& relativePath);
/// Replaces the file where it is, else saves it in the first folder that takes it. Old data stays until the new is
/// whole.
bool SaveData(const QString& relativePath, const QByteArray& data);
/// Tries the folders from `pathIndex` on.
bool SaveData(const QString& relativePath, const QByteArray& data, int pathIndex);

} // namespace Velmora::Common::Storage::PersistentStorageUtils
