/*
 * Builds an ordered list of writable folders, then reads and saves files by a path relative to
 * them. The list is looked for on first use and kept in one shared state, so `UseDeviceStorage`
 * has to be called before a lookup that should see the new storage. Reading takes the first folder
 * that has the file, and saving falls through to later folders when a write fails. Saving must
 * therefore keep an old copy in an earlier folder from hiding the new one.
 */
#include "Common/Storage/PersistentStorageUtils.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"

#include <QDir>
#include <QTemporaryFile>

namespace Velmora::Common::Storage::PersistentStorageUtils {
namespace {

struct State {
    std::optional<DeviceStorage> device;
    // Empty until the first lookup. A list without folders is kept too, and not looked for again.
    std::optional<QStringList> persistentDataPaths;
};

AppStatic<State> state;

void CreateWhenMissing(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return;
    Log::Info("creating directory: " + folder);
    Files::MakeFolder(folder);
}

// Looking is not free of effects: a candidate's last folder may be created. The candidates after
// the first usable one are left untouched.
std::optional<QString> FirstUsable(std::initializer_list<QStringList> candidates)
{
    for (const QStringList& components : candidates) {
        if (const auto path = GetPersistentDataPath(components))
            return path;
    }
    return std::nullopt;
}

// A `Files::Error` from making the folder or from writing becomes a warning and false, which lets
// the callers go on to another folder.
bool TryWrite(const QString& path, const QByteArray& data)
{
    try {
        CreateWhenMissing(QFileInfo(path).path());
        Files::Write(path, data);
        return true;
    } catch (const Files::Error& error) {
        Log::Warning(Format("couldn't save data to: {0} {1}", path, error.what()));
        return false;
    }
}

} // namespace

// Replaces the whole state, so that folders found for the previous storage are forgotten.
void UseDeviceStorage(const DeviceStorage& storage)
{
    *state = {storage, std::nullopt};
}

bool IsDirectoryWritable(const QString& path)
{
    // Writability is tested by really creating a file. Qt fills in the X's with a unique name, and
    // the temporary object deletes the file again at the end of the statement.
    return QFileInfo(path).isDir() && QTemporaryFile(path + "/XXXXXX").open();
}

std::optional<QString> GetPersistentDataPath(const QStringList& components)
{
    const QString path = state->device.value_or(DeviceStorage()).root + '/' + components.join('/');
    // `dir()` is the parent folder here. For "/data/data/<package>/files" the package folder must
    // exist already, and only "files" may be created.
    if (!QFileInfo(path).dir().exists())
        return std::nullopt;
    CreateWhenMissing(path);
    if (IsDirectoryWritable(path))
        return path;
    Log::Warning("persistent data path not writable: " + path);
    return std::nullopt;
}

std::optional<QString> PersistentDataPathInternal()
{
    if (!state->device)
        return Device::PersistentDataPath();
    const QString package = state->device->packageIdentifier;
    return FirstUsable(
        {{"storage", "emulated", "0", "Android", "data", package, "files"}, {"data", "data", package, "files"}});
}

std::optional<QString> PersistentDataPathExternal()
{
    if (!state->device)
        return std::nullopt;
    return FirstUsable({{"storage", "sdcard0"}, {"storage", "sdcard1"}, {"mnt", "sdcard"}});
}

QStringList PersistentDataPaths()
{
    if (!state->persistentDataPaths) {
        // The order decides which copy of a file wins. Without a `DeviceStorage` the first and
        // last entries are the same folder, and `removeDuplicates` leaves one.
        QStringList paths{PersistentDataPathInternal().value_or(""), PersistentDataPathExternal().value_or(""),
                          Device::PersistentDataPath()};
        paths.removeAll(QString());
        paths.removeDuplicates();
        state->persistentDataPaths = paths;
    }
    return *state->persistentDataPaths;
}

std::optional<QString> PersistentDataPath()
{
    const QStringList paths = PersistentDataPaths();
    return paths.isEmpty() ? std::nullopt : std::optional(paths.first());
}

bool FileExists(const QString& path, const QString& relativePath)
{
    // A folder of that name does not count as the file.
    return QFileInfo(path + '/' + relativePath).isFile();
}

std::optional<QString> GetPersistentFile(const QString& relativePath)
{
    for (const QString& folder : PersistentDataPaths()) {
        if (FileExists(folder, relativePath))
            return QString(folder + '/' + relativePath);
    }
    return std::nullopt;
}

bool SaveData(const QString& relativePath, const QByteArray& data)
{
    // The folder that already holds the file comes first, even when an earlier one is writable, so
    // that normally just one copy exists.
    const auto existing = GetPersistentFile(relativePath);
    if (existing && TryWrite(*existing, data))
        return true;
    if (!SaveData(relativePath, data, 0))
        return false;
    // The old file would hide a new one in a later folder.
    if (existing && GetPersistentFile(relativePath) == existing) {
        // With folders A and B, a file in A that can't be replaced and new data saved in B,
        // lookups still find A's copy, so it has to go. If the second round did manage to write to
        // A, the contents match and the file stays. When the old copy can't be removed the result
        // is false, because reading would still return the old data.
        QFile old(*existing);
        const bool isCurrent = old.open(QIODevice::ReadOnly) && old.readAll() == data;
        return isCurrent || old.remove();
    }
    return true;
}

bool SaveData(const QString& relativePath, const QByteArray& data, int pathIndex)
{
    // An index past the end leaves no folders, which ends in the warning and false.
    for (const QString& folder : PersistentDataPaths().mid(pathIndex)) {
        if (TryWrite(folder + '/' + relativePath, data))
            return true;
    }
    Log::Warning("couldn't save data to any persistent data path");
    return false;
}

} // namespace Velmora::Common::Storage::PersistentStorageUtils
