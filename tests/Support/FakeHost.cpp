/*
 * Plays the device from fields that the test sets. A link or file that is refused is not noted
 * either, and without a keychain a read finds nothing and a write reports false.
 */
#include "Support/FakeHost.h"

#include "Platform/Async/Waits.h"

namespace Velmora::Testing {

bool FakeHost::OpenUrl(const QUrl& url)
{
    if (opensLinks)
        openedLinks += url.toString(QUrl::FullyEncoded);
    return opensLinks;
}

bool FakeHost::ShareFile(const QString& path)
{
    if (takesFiles)
        sharedFiles += path;
    return takesFiles;
}

Task<QStringList> FakeHost::PickFiles(QString, QString, bool multiple)
{
    co_await NextFrame();
    // Of three files a single pick gives the first; an empty list stays empty.
    co_return multiple ? filesToPick : filesToPick.mid(0, 1);
}

Task<std::optional<QString>> FakeHost::ReadSecret(QString key)
{
    co_return keychain && keychain->contains(key) ? std::optional(keychain->value(key)) : std::nullopt;
}

Task<bool> FakeHost::WriteSecret(QString key, QString secret)
{
    if (keychain)
        keychain->insert(key, secret);
    co_return keychain.has_value();
}

Task<> FakeHost::DeleteSecret(QString key)
{
    if (keychain)
        keychain->remove(key);
    co_return;
}

} // namespace Velmora::Testing
