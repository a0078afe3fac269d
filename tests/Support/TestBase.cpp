/*
 * Gives each test its own home folder, clock and log, and drives the app frame by frame. Every way
 * of letting time pass ends in `Step`, which first drains events and pending work, then moves the
 * manual clock, then runs the frame loop and the subclass's `FinishFrame`. Qt's messages reach the
 * running test through `current`, which is set before the handler is installed and cleared after
 * it is removed.
 */
#include "Support/TestBase.h"

#include "LocalBackend/Features/Features.h"
#include "Platform/Async/FrameLoop.h"
#include "Platform/Async/PendingWork.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Secrets.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QTimer>

#include <iostream>

namespace Velmora::Testing {
namespace {

using namespace std::chrono_literals;

constexpr auto LongestPendingWork = 60s;
constexpr qsizetype LogLinesOnFailure = 25;

// Qt's message handler is a plain function without a context argument, so it finds the test here.
// Only one test can exist at a time.
TestBase* current = nullptr;
QMutex messageMutex;

} // namespace

TestBase::TestBase()
    : m_time(StartTime())
{
    const std::pair<const char*, const char*> folders[] = {{"HOME", ""},
                                                           {"XDG_CACHE_HOME", "/.cache"},
                                                           {"XDG_CONFIG_HOME", "/.config"},
                                                           {"XDG_DATA_HOME", "/.local/share"},
                                                           {"XDG_RUNTIME_DIR", ""}};
    for (const auto& [variable, path] : folders)
        qputenv(variable, QFile::encodeName(m_home.path() + path));
    QCoreApplication::setApplicationVersion(BuildInfo::Version());
    current = this;
    qInstallMessageHandler(&HandleMessage);
}

TestBase::~TestBase()
{
    m_backend.reset();
    AbandonAllTasks();
    ResetAppStatics();
    qInstallMessageHandler(nullptr);
    current = nullptr;
    // `last` must not be asked for more lines than there are: of 40 lines the final 25 are
    // printed, of 10 all 10.
    if (HasFailure() && !m_log.isEmpty())
        std::cout << "End of the log:\n  " << m_log.last(std::min(m_log.size(), LogLinesOnFailure)).join("\n  ")
                  << '\n';
}

QDateTime TestBase::StartTime()
{
    return {QDate(2027, 3, 16), QTime(15, 0), Qt::UTC};
}

LocalBackend::Server& TestBase::Backend()
{
    if (!m_backend)
        m_backend = std::make_unique<LocalBackend::Server>(LocalBackend::SampleWorld());
    if (!Environment::IsLoaded())
        Environment::Set(m_backend->EnvironmentSettings());
    return *m_backend;
}

void TestBase::KeepSignIn(const QString& address)
{
    // `Backend()` has to run first, since it may load the environment from which the next line
    // reads the project id.
    const QString signIn = Backend().KeptSignIn(address);
    Await(Secrets::Write(Firebase::Auth::SecretKey(Environment::Text("firebase.projectId")), signIn));
}

void TestBase::HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt calls the handler on whichever thread logs, so workers may arrive here at the same time.
    const QMutexLocker lock(&messageMutex);
    if (qstrcmp(context.category, Log::Category) == 0) {
        current->m_log.append(message);
        if (qEnvironmentVariableIsSet("VELMORA_TEST_LOG"))
            std::cout << message << std::endl;
    } else if (type == QtDebugMsg || type == QtInfoMsg) {
        std::cout << message << std::endl;
    } else if (std::ranges::none_of(current->m_allowedWarnings, [&](auto& known) { return message.contains(known); })) {
        ADD_FAILURE() << "Qt warns: " << message;
    }
}

void TestBase::ProcessEvents()
{
    const QDeadlineTimer deadline(LongestPendingWork);
    // Replies that wait for the clock can occupy every connection, and so hold other requests up too.
    const QDeadlineTimer patience(250ms);
    // Waiting for events could block for good if work ended without posting one. The repeating
    // timer wakes the loop every 5 ms, so that the conditions and both deadlines are looked at
    // again.
    QTimer wakeUp;
    do {
        if (PendingWork::Any() && !wakeUp.isActive())
            wakeUp.start(5ms);
        QCoreApplication::processEvents(PendingWork::Any() ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        // `processEvents` alone does not carry out `deleteLater` when no event loop is running, so
        // these deletions are delivered by hand. The next line delivers what they posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        if (deadline.hasExpired())
            throw std::runtime_error("A request or a worker is still pending after a minute");
    } while (PendingWork::Any() && !(PendingWork::AnyExcused() && patience.hasExpired()));
}

void TestBase::Step(double seconds)
{
    ProcessEvents();
    m_time.Advance(seconds);
    FrameLoop::Step();
    FinishFrame();
}

void TestBase::Frame(int count)
{
    for (int i = 0; i < count; ++i)
        Step(FrameSeconds);
}

void TestBase::Advance(double seconds)
{
    // Rounds to the nearest frame, where a plain cast could lose one: 0.25 seconds are 15 frames.
    // Less than half a frame runs none.
    Frame(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void TestBase::Skip(double seconds)
{
    // Code that runs once per frame sees one long step here, not the many that `Advance` would
    // give it.
    Step(seconds);
}

bool TestBase::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last. With 0.04 seconds
    // up to 3 frames run, as 2 have covered only 0.033; with 0 it is tested once and no frame
    // runs.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= seconds)
            return false;
        Frame();
    }
    return true;
}

bool TestBase::Logged(const QString& fragment) const
{
    return !m_log.filter(fragment).isEmpty();
}

void TestBase::AllowWarning(const QString& fragment)
{
    m_allowedWarnings.append(fragment);
}

} // namespace Velmora::Testing
