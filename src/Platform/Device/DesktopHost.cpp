/*
 * Serves requests to the desktop through Qt and the keychain library. Simple questions are
 * answered at once, while picking files and handling secrets return tasks that finish when the
 * dialog or the keychain has answered. The secret methods share AskKeychain, which turns a job's
 * finished signal into a task.
 */
#include "Platform/Device/DesktopHost.h"

#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Folders.h"
#include "Platform/Scene/Stage.h"

#include <QAudioDevice>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMimeDatabase>
#include <QNetworkInformation>
#include <QQmlComponent>
#include <QQuickWindow>

#include <qt6keychain/keychain.h>

namespace Velmora::Device {
namespace {

struct KeychainReply {
    bool succeeded = false;
    QString secret;
};

// Serves the read, write and delete jobs alike; `if constexpr` keeps out calls that the other job
// types do not have.
template <class Job>
Task<KeychainReply> AskKeychain(const QString& key, const QString& secret = {})
{
    // The application name is the keychain service, so secrets stored under one name are not found
    // under another.
    auto* job = new Job(QCoreApplication::applicationName()); // Deletes itself.
    job->setKey(key);
    if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>)
        job->setTextData(secret);

    TaskSource<KeychainReply> source;
    // Connected before start(), so that the signal cannot be missed. The handler holds its own
    // copy of the source, as this function has returned by then.
    QObject::connect(job, &Job::finished, job, [job, source] {
        KeychainReply reply{job->error() == QKeychain::NoError, {}};
        if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
            reply.secret = job->textData();
        source.SetResult(reply);
    });
    job->start();
    return source.GetTask();
}

/// Turns a filter such as "image/*" into the file dialog's form.
QString NameFilter(QString mimeFilter)
{
    const QString prefix = mimeFilter.remove('*');
    QStringList patterns;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes()) {
        if (type.name().startsWith(prefix))
            patterns += type.globPatterns();
    }
    return "Pictures (" + patterns.join(' ') + ")";
}

} // namespace

bool DesktopHost::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopHost::ShareFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

Task<QStringList> DesktopHost::PickFiles(QString title, QString mimeFilter, bool multiple)
{
    const Stage* stage = Stage::Instance();
    if (!stage)
        co_return QStringList();

    QQmlComponent component(stage->Engine(), QUrl("qrc:/qt/qml/Velmora/Platform/DesktopFilePicker.qml"));
    // The coroutine owns the dialog across the wait below, which keeps the raw pointer in the
    // condition valid; the dialog goes when the coroutine ends.
    const std::unique_ptr<QObject> picker(component.createWithInitialProperties({
        {"parentWindow", QVariant::fromValue<QWindow*>(stage->Window())},
        {"title", title},
        {"currentFolder", QUrl::fromLocalFile(PicturesPath())},
        {"nameFilters", QStringList{NameFilter(mimeFilter)}},
        {"multiple", multiple},
    }));
    if (!picker) {
        Log::Error("[Gallery] The file dialog is not available: " + component.errorString());
        co_return QStringList();
    }

    co_await WaitUntil([dialog = picker.get()] { return dialog->property("answered").toBool(); });
    QStringList paths;
    for (const QUrl& url : picker->property("picked").value<QList<QUrl>>())
        paths += url.toLocalFile();
    co_return paths;
}

// Only Disconnected counts as unreachable; an unknown or merely local state passes. The backend
// must load first, since instance() is null without one.
bool DesktopHost::IsInternetReachable()
{
    // A desktop that cannot tell is given the benefit of the doubt.
    return !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)
           || QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool DesktopHost::HasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void DesktopHost::ShowBusy(bool busy)
{
    // Override cursors form a stack, so each ShowBusy(true) needs its own ShowBusy(false): after
    // two and one, the busy cursor stays.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void DesktopHost::Quit()
{
    // Queued, so the caller finishes its work and the event loop quits afterwards.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

Task<std::optional<QString>> DesktopHost::ReadSecret(QString key)
{
    const KeychainReply reply = co_await AskKeychain<QKeychain::ReadPasswordJob>(key);
    // An entry that is missing and a keychain that fails both give nothing; a stored empty secret
    // gives an empty text.
    co_return reply.succeeded ? std::optional(reply.secret) : std::nullopt;
}

Task<bool> DesktopHost::WriteSecret(QString key, QString secret)
{
    co_return (co_await AskKeychain<QKeychain::WritePasswordJob>(key, secret)).succeeded;
}

Task<> DesktopHost::DeleteSecret(QString key)
{
    co_await AskKeychain<QKeychain::DeletePasswordJob>(key);
}

} // namespace Velmora::Device
