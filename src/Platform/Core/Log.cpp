#include "Platform/Core/Log.h"

#include "Platform/Core/AppStatic.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>

#if __has_include(<execinfo.h>)
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#define VELMORA_HAS_BACKTRACE 1
#endif

namespace Velmora::Log {
namespace {

Q_LOGGING_CATEGORY(category, Category)

struct Listener {
    QPointer<QObject> context;
    std::function<void(Level, const QString&, const QString&)> call;
};

AppStatic<QList<Listener>> listeners;
std::atomic<QtMessageHandler> nextHandler = nullptr;

bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

#ifdef VELMORA_HAS_BACKTRACE
QString FrameText(void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname)
        return QString("0x%1").arg(quintptr(address), 0, 16);
    // A symbol that the module does not export is found again from its offset in the module.
    if (!info.dli_sname) {
        const QString module = QString::fromUtf8(info.dli_fname).section('/', -1);
        return QString("%1+0x%2").arg(module).arg(quintptr(address) - quintptr(info.dli_fbase), 0, 16);
    }
    int status = -1;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 ? demangled : info.dli_sname);
    std::free(demangled);
    return name;
}
#endif

/// The callers of the log's own functions, one a line, innermost first; empty where the platform cannot tell.
QString StackTrace(Level level)
{
    if (level == Level::Info)
        return {};
#ifdef VELMORA_HAS_BACKTRACE
    constexpr int Depth = 24;
    // This function, `Notify` and the function that logged, or Qt's handler and the two around it.
    constexpr int Skipped = 3;
    void* frames[Depth + Skipped];
    const int count = backtrace(frames, Depth + Skipped);
    QStringList lines;
    for (int index = Skipped; index < count; ++index)
        lines << FrameText(frames[index]);
    return lines.join('\n');
#else
    return {};
#endif
}

/// `origin` is where the message says it comes from, such as a line of QML.
void Notify(Level level, const QString& text, const QString& origin = {})
{
    if (!OnMainThread())
        return;
    const QList<Listener> snapshot = *listeners;
    // The trace costs a walk of the stack and a symbol look-up a frame: only for someone who hears it.
    if (std::ranges::none_of(snapshot, [](const Listener& listener) { return !listener.context.isNull(); }))
        return;
    QString stackTrace = StackTrace(level);
    if (!origin.isEmpty())
        stackTrace = stackTrace.isEmpty() ? origin : origin + '\n' + stackTrace;
    for (const Listener& listener : snapshot) {
        if (listener.context)
            listener.call(level, text, stackTrace);
    }
}

Level LevelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return Level::Info;
    case QtWarningMsg:
        return Level::Warning;
    case QtCriticalMsg:
        return Level::Error;
    case QtFatalMsg:
        return Level::Assert;
    }
    return Level::Info;
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The app's own lines have reached the listeners already, with their own kind.
    if (qstrcmp(context.category, Category) != 0) {
        const QString function = context.function ? QString::fromUtf8(context.function) : QString();
        const QString origin = context.file
                                   ? Format("{0} ({1}:{2})", function, QString::fromUtf8(context.file), context.line)
                                   : function;
        Notify(LevelOf(type), message, origin.trimmed());
    }
    if (const QtMessageHandler next = nextHandler.load())
        next(type, context, message);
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

void Listen(QObject* context, std::function<void(Level, const QString&, const QString&)> listener)
{
    listeners->removeIf([](const Listener& known) { return !known.context; });
    listeners->append({context, std::move(listener)});
}

void InstallMessageHandler()
{
    const QtMessageHandler previous = qInstallMessageHandler(&HandleMessage);
    if (previous != &HandleMessage)
        nextHandler = previous;
}

} // namespace Velmora::Log
