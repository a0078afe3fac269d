#include "Platform/Device/Files.h"

#include "Platform/Core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace Velmora::Files {

namespace {

constexpr QFile::Permissions OwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerFolder = OwnerFile | QFile::ExeOwner;

std::atomic<SyncFunction> syncFunction = &::fsync;

/// Whether a failed sync says that this file system has no sync, rather than that the content did not reach the disk.
/// Nothing would ever be saved on such a file system if these failed the write.
bool NoSyncHere(int error)
{
    constexpr std::array unsupported{EINVAL, ENOTSUP, EOPNOTSUPP, ENOSYS};
    return std::ranges::find(unsupported, error) != unsupported.end();
}

/// Throws `Error` unless the content reached the disk or the file system cannot sync.
void Sync(const QString& path, int handle)
{
    if (syncFunction.load()(handle) == 0)
        return;
    if (const int error = errno; !NoSyncHere(error))
        throw Error(path, ReasonFor(error));
}

} // namespace

Error::Error(const QString& path, const QString& reason)
    : std::runtime_error((path + ": " + reason).toStdString())
{
}

QString ReasonFor(int error)
{
    return QString::fromStdString(std::error_code(error, std::system_category()).message());
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(path, file.errorString());
    return content;
}

void Write(const QString& path, const QByteArray& content)
{
    MakeFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // commit() renames the new file into place even when the flush or the sync before it failed, as they do on a full
    // disk. So every write goes straight to the disk and is checked, and so is the sync where there is one. A file
    // given up is deleted when `file` goes, and the old one stands. The new file would take over the permissions of
    // the one it replaces.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !file.setPermissions(OwnerFile))
        throw Error(path, file.errorString());
    WriteAll(file, content);
    Sync(path, file.handle());
    if (!file.commit())
        throw Error(path, file.errorString());
}

void WriteAll(QFileDevice& file, const QByteArray& content)
{
    // A write that fills the disk stores what fits and reports no error; the next one says what is wrong.
    for (qint64 written = 0; written < content.size();) {
        const qint64 step = file.write(content.constData() + written, content.size() - written);
        if (step <= 0)
            throw Error(
                file.fileName(),
                QString("%1 of %2 bytes written, then: %3").arg(written).arg(content.size()).arg(file.errorString()));
        written += step;
    }
}

SyncFunction ReplaceSync(SyncFunction replacement)
{
    return syncFunction.exchange(replacement);
}

bool MakeFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    const QString parent = folder.absolutePath();
    return (parent == folder.absoluteFilePath() || MakeFolder(parent))
           && (QDir().mkdir(folder.absoluteFilePath(), OwnerFolder) || QFileInfo(folder.absoluteFilePath()).isDir());
}

bool OpenForWriting(QFile& file, QIODevice::OpenMode mode)
{
    // A file that is there already keeps its permissions when opened.
    return file.open(mode | QIODevice::WriteOnly, OwnerFile) && file.setPermissions(OwnerFile);
}

void MakeOwnerOnly(const QString& folder)
{
    std::error_code error;
    const std::filesystem::path root = QFileInfo(folder).filesystemFilePath();
    if (!std::filesystem::is_directory(root, error))
        return;
    using std::filesystem::perms;
    const auto tighten = [&](const std::filesystem::path& path, perms wanted) {
        std::error_code failure;
        // Most files are private already, and are not written to again at every start.
        const perms now = std::filesystem::symlink_status(path, failure).permissions();
        if (!failure && (now & (perms::group_all | perms::others_all)) == perms::none)
            return;
        std::filesystem::permissions(path, wanted, std::filesystem::perm_options::replace, failure);
        if (failure)
            Log::Warning(QString("Could not make %1 the user's alone: %2")
                             .arg(QString::fromStdString(path.string()), QString::fromStdString(failure.message())));
    };
    tighten(root, perms::owner_all);
    // Links are left alone: what they point to may be anywhere.
    for (auto entry = std::filesystem::recursive_directory_iterator(root, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_symlink(error))
            continue;
        if (entry->is_directory(error))
            tighten(entry->path(), perms::owner_all);
        else if (entry->is_regular_file(error))
            tighten(entry->path(), perms::owner_read | perms::owner_write);
    }
    if (error)
        Log::Warning(QString("Could not walk %1: %2").arg(folder, QString::fromStdString(error.message())));
}

void Replace(const QString& from, const QString& to)
{
    // QFile::rename refuses to overwrite, and deleting first would leave a moment without either file.
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(), QFileInfo(to).filesystemFilePath(), error);
    if (error)
        throw Error(from, QString::fromStdString(error.message()));
}

void Remove(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw Error(path, file.errorString());
}

void RemoveUnused(const QString& folder, int days)
{
    // The system stamps the files, so its own clock is the one to compare with.
    const auto threshold = std::chrono::system_clock::now() - std::chrono::days(days);
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (std::chrono::milliseconds(file.lastRead().toMSecsSinceEpoch()) < threshold.time_since_epoch())
            Remove(file.filePath());
    }
}

bool SetModificationTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)
           && file.setFileTime(time, QFileDevice::FileModificationTime);
}

QString SafeName(const QString& text)
{
    const bool namesFolder = text == "." || text == "..";
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " ", namesFolder ? "." : ""));
}

} // namespace Velmora::Files
