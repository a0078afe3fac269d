#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <stdexcept>

/// Whole-file operations that never leave half a file behind. They may be called from any thread. Every file and
/// folder that they make is the user's alone (0600 and 0700): caches hold kids' photos and replies too.
namespace Velmora::Files {

class Error : public std::runtime_error {
public:
    Error(const QString& path, const QString& reason);
};

/// The system's words for an `errno` value, as an `Error` gives them.
QString ReasonFor(int error);

/// Throws `Error` when the file is missing or unreadable.
QByteArray Read(const QString& path);

/// Replaces the file in one step, creating its folder. Throws `Error`, and the old file then stands. On a file system
/// that cannot sync at all the new file goes into place unsynced, as it would with `QSaveFile`.
void Write(const QString& path, const QByteArray& content);

/// How `Write` brings a file's content to the disk: fsync(2)'s form, 0 or -1 with `errno` set.
using SyncFunction = int (*)(int handle);
/// Puts `sync` in the place of fsync(2) for the writes that follow, on every thread, and gives back the one it
/// replaces. For tests, which cannot make a disk fail at the sync.
SyncFunction ReplaceSync(SyncFunction sync);

/// Writes the whole of `content` to an open file. Throws `Error`.
void WriteAll(QFileDevice& file, const QByteArray& content);

/// Makes the folder and its missing parents; false when that failed.
bool MakeFolder(const QString& path);

/// Opens a file for writing (truncating unless `mode` says otherwise); false on failure, as QFile::open.
bool OpenForWriting(QFile& file, QIODevice::OpenMode mode = QIODevice::WriteOnly);

/// Makes every file and folder below `folder`, and the folder itself, the user's alone, as files written before
/// may not be. A missing folder is no error; the others are logged.
void MakeOwnerOnly(const QString& folder);

/// Moves `from` over `to` in one step. Throws `Error`.
void Replace(const QString& from, const QString& to);

/// A missing file is no error; one that stays throws `Error`.
void Remove(const QString& path);

/// Deletes the files directly in `folder` that were not read for that many days. Throws `Error` at the first that
/// stays.
void RemoveUnused(const QString& folder, int days);

bool SetModificationTime(const QString& path, const QDateTime& time);

/// Makes outside text fit to be one file or folder name; ordinary names come out unchanged.
QString SafeName(const QString& text);

} // namespace Velmora::Files
