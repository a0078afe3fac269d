#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <stdexcept>

/// Whole-file operations that never leave half a file behind. They may be called from any thread.
namespace Velmora::Files {

class Error : public std::runtime_error {
public:
    Error(const QString& path, const QString& reason);
};

enum class Access { Default, OwnerOnly };

/// Throws `Error` when the file is missing or unreadable.
QByteArray Read(const QString& path);

/// Replaces the file in one step, creating its folder. Throws `Error`, and the old file then stands.
void Write(const QString& path, const QByteArray& content, Access access = Access::Default);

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
