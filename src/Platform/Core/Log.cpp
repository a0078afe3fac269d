#include "Platform/Core/Log.h"

#include "Platform/Core/AppStatic.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>

namespace Velmora::Log {
namespace {

Q_LOGGING_CATEGORY(category, Category)

struct Listener {
    QPointer<QObject> context;
    std::function<void(Level, const QString&)> call;
};

AppStatic<QList<Listener>> listeners;

void Notify(Level level, const QString& text)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    const QList<Listener> snapshot = *listeners;
    for (const Listener& listener : snapshot) {
        if (listener.context)
            listener.call(level, text);
    }
}

} // namespace

void Info(const QString& text)
{
    qCInfo(category).noquote() << text;
    Notify(Level::Info, text);
}

void Warning(const QString& text)
{
    qCWarning(category).noquote() << text;
    Notify(Level::Warning, text);
}

void Error(const QString& text)
{
    qCCritical(category).noquote() << text;
    Notify(Level::Error, text);
}

void Exception(const std::exception& error)
{
    qCCritical(category).noquote() << error.what();
    Notify(Level::Exception, error.what());
}

void Listen(QObject* context, std::function<void(Level, const QString&)> listener)
{
    listeners->removeIf([](const Listener& known) { return !known.context; });
    listeners->append({context, std::move(listener)});
}

} // namespace Velmora::Log
