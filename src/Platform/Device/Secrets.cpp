#include "Platform/Device/Secrets.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Host.h"

#include <QFile>

namespace Velmora::Secrets {
namespace {

QString FallbackPath(const QString& key)
{
    return Device::PersistentDataPath() + "/secrets/" + Files::SafeName(key);
}

void LogFailure(const Files::Error& error)
{
    Log::Error(QString("[Secrets] ") + error.what());
}

void RemoveFallback(const QString& key)
{
    try {
        Files::Remove(FallbackPath(key));
    } catch (const Files::Error& error) {
        LogFailure(error);
    }
}

} // namespace

Task<std::optional<QString>> Read(QString key)
{
    // A write that reaches the keychain removes the file, so a file is always the newer of the two.
    try {
        if (QFile::exists(FallbackPath(key)))
            co_return QString::fromUtf8(Files::Read(FallbackPath(key)));
    } catch (const Files::Error& error) {
        LogFailure(error);
    }
    co_return co_await Device::Host::Current().ReadSecret(key);
}

Task<> Write(QString key, QString secret)
{
    if (co_await Device::Host::Current().WriteSecret(key, secret)) {
        RemoveFallback(key);
        co_return;
    }
    try {
        Files::Write(FallbackPath(key), secret.toUtf8());
    } catch (const Files::Error& error) {
        // The error names the file, never what was to go into it.
        Log::Error(QString("[Secrets] Could not save. ") + error.what());
    }
}

Task<> Delete(QString key)
{
    RemoveFallback(key);
    co_await Device::Host::Current().DeleteSecret(key);
    // A write that was still waiting for the keychain may have fallen back meanwhile.
    RemoveFallback(key);
}

} // namespace Velmora::Secrets
