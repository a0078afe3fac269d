#include "Platform/Device/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <chrono>
#include <filesystem>

namespace Velmora::Files {

Error::Error(const QString& path, const QString& reason)
    : std::runtime_error((path + ": " + reason).toStdString())
{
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

void Write(const QString& path, const QByteArray& content, Access access)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
                         && (access == Access::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
                         && file.write(content) == content.size() && file.commit();
    if (!written)
        throw Error(path, file.errorString());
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
