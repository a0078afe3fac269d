// Runs the real app, on the real clock, through one of the benchmark's scenarios.

#include "Meter.h"

#include "App/Application.h"
#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/AbstractDialog.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Device/Files.h"
#include "Platform/Environment/Environment.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"
#include "QEV/Util/StateUtils.h"

namespace Velmora::Bench {
namespace {

using Common::Manager::AppStateManager;
using Common::Manager::DialogManager;
using Common::UI::Dialog::AbstractDialog;
using QEV::Model::ScreenName;

QQuickWindow* Window()
{
    return Stage::Instance()->Window();
}

// The order of the tests matters: the screen is searched for a card only once home is the current
// state and no transition is running.
bool FeedIsFilled()
{
    return AppStateManager::IsCurrentState<QEV::AppState::HomeScreenState>() && !AppStateManager::Transitioning()
           && AppStateManager::GetCurrentScreen()->findChild<QEV::UI::Widget::AbstractCardWidget*>();
}

bool HomeIsInView()
{
    return FeedIsFilled() && !DialogManager::Instance()->AnyShowing();
}

// Returns `staySeconds` after the transition has ended, so a slow transition does not shorten the
// stay.
Task<> Open(ScreenName screen, double staySeconds)
{
    QEV::Util::StateUtils::TrySwitchStateFromScreenName(screen, "bench");
    co_await WaitWhile(&AppStateManager::Transitioning);
    co_await WaitRealSeconds(staySeconds);
}

/// Signs in and sits through what is shown only once, so that the measured runs start as on any later day. A popup
/// counts as seen only once it has shown, and closing one may bring the next, so each is closed as a parent does,
/// with the back key once it has shown, until none has come for a while.
Task<> SignIn(QString address, QString backendLog)
{
    constexpr double QuietSeconds = 8;
    co_await WaitUntil(&AppStateManager::IsCurrentState<QEV::AppState::LoginScreenState>);
    auto* network = QEV::Manager::NetworkManager::Instance();
    co_await network->RequestOtpEmail(address);
    // The code is read as the last six characters of the trimmed log, so nothing may be logged
    // after it. A log that ends in "code 123456" and a line break gives "123456".
    co_await network->AttemptOtpLogin(address, QString(Files::Read(backendLog)).trimmed().right(6));
    co_await WaitUntil(&FeedIsFilled);
    DialogManager* dialogs = DialogManager::Instance();
    // Only a closed dialog restarts the quiet time. One closed at second 7 keeps the loop going
    // for at least 8 more seconds.
    for (double quietSince = Clock::RealTime(); Clock::RealTime() - quietSince < QuietSeconds;) {
        co_await WaitRealSeconds(0.5);
        // A `QPointer` turns null when its dialog is destroyed, so the wait below can test `shown`
        // even after closing has deleted it.
        const QPointer<AbstractDialog> shown = dialogs->CurrentDialog();
        if (!shown || shown->ShowState != AbstractDialog::DialogShowState::Shown)
            continue;
        shown->OnBackPressed();
        co_await WaitWhile([&] { return shown && dialogs->CurrentDialog() == shown; });
        quietSince = Clock::RealTime();
    }
}

Task<> Start()
{
    co_await WaitUntil(&HomeIsInView);
    Report("filled_feed_ms", MillisecondsSinceLaunch());
}

Task<> Idle()
{
    constexpr double Seconds = 5;
    int repaints = 0;
    // The context of the connection. It is declared after `repaints` and so destroyed before it,
    // which ends the connection while the counter that the lambda writes to still exists.
    const QObject counter;
    QObject::connect(Window(), &QQuickWindow::frameSwapped, &counter, [&repaints] { ++repaints; });
    const double cpu = ProcessCpuMilliseconds();
    co_await WaitRealSeconds(Seconds);
    Report("idle_repaints", repaints);
    // Milliseconds over seconds times ten is a percentage: 250 ms in 5 s is 250 / 50 = 5. The
    // clock adds up all threads, so the figure can pass 100.
    Report("idle_cpu_percent", (ProcessCpuMilliseconds() - cpu) / (Seconds * 10));
}

Task<> Tour()
{
    using enum ScreenName;
    const QList screens = {Focus,
                           Roadmap,
                           Timeline,
                           Progress,
                           TrophyCase,
                           Navigation,
                           Assessment,
                           AttendanceHistory,
                           GettingStarted,
                           VideoLibrary,
                           AccessManagement,
                           Settings,
                           AssessmentResults,
                           Home};
    co_await WaitUntil(&HomeIsInView);
    co_await WaitRealSeconds(6);
    Report("home_memory_mb", ResidentMegabytes());
    co_await Idle();

    for (const ScreenName screen : screens)
        co_await Open(screen, 1);
    Report("tour_memory_mb", ResidentMegabytes());

    // Both readings are taken on home.
    const QList bar = {Focus, Timeline, Progress, Navigation, Home};
    for (int switches = 1; switches <= 200; ++switches) {
        const bool measured = switches == 20 || switches == 200;
        // With five screens in the bar, switches 20 and 200 both pick index 4, (20 - 1) % 5 and
        // (200 - 1) % 5. Changing the bar's length or the two counts can move the readings off
        // home. A measured switch stays 2 s so that memory can settle.
        co_await Open(bar[(switches - 1) % bar.size()], measured ? 2 : 0.1);
        if (measured)
            Report(switches == 20 ? "switch_20_memory_mb" : "switch_200_memory_mb", ResidentMegabytes());
    }
}

/// Watches the main thread's own work between pictures: events, animations and layout, but not the drawing.
class FrameWork : public QObject {
public:
    FrameWork()
    {
        // `this` as the context makes both handlers run on this object's thread. That matters
        // because the clock they read is that of the calling thread.
        connect(Window(), &QQuickWindow::frameSwapped, this, [this] { m_since = ThreadCpuMilliseconds(); });
        connect(Window(), &QQuickWindow::beforeSynchronizing, this,
                [this] { m_frames << ThreadCpuMilliseconds() - m_since; });
    }

    // Sorts the frames in place and rounds the rank down: of 201 frames, 99 percent gives index
    // 198, the third longest, and 100 percent the longest. Without frames the result is 0, the
    // default of `value()`.
    double Percentile(double percent)
    {
        std::ranges::sort(m_frames);
        return m_frames.value(static_cast<qsizetype>(percent / 100 * static_cast<double>(m_frames.size() - 1)));
    }

private:
    // Starts at construction, so that the first frame has a start even before a swap has been
    // seen.
    double m_since = ThreadCpuMilliseconds();
    QList<double> m_frames;
};

// Items that are not flickable count as height 0, and `inherits` also matches derived types such
// as list views. The screen needs at least one item, since `std::ranges::max` requires a range
// that is not empty.
QQuickItem* TallestFlickable()
{
    QList<QQuickItem*> items = AppStateManager::GetCurrentScreen()->findChildren<QQuickItem*>();
    return std::ranges::max(items, {}, [](const QQuickItem* item) {
        return item->inherits("QQuickFlickable") ? item->property("contentHeight").toDouble() : 0;
    });
}

Task<> Timeline()
{
    co_await WaitUntil(&HomeIsInView);
    co_await WaitRealSeconds(2);
    {
        // The block ends this meter before the flings start, so the frames of loading and flinging
        // stay apart.
        FrameWork loading;
        co_await Open(ScreenName::Timeline, 4);
        Report("load_longest_frame_ms", loading.Percentile(100));
    }
    FrameWork flinging;
    QQuickItem* list = TallestFlickable();
    for (int fling = 0; fling < 16; ++fling) {
        // Flings 0 to 3 go one way and 4 to 7 back, and then the same again, so the list does not
        // just rest at one end.
        const qreal velocity = fling % 8 < 4 ? -3000 : 3000;
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, velocity));
        co_await WaitRealSeconds(0.8);
    }
    Report("fling_p99_ms", flinging.Percentile(99));
}

// Takes the arguments by value, so the coroutine keeps its own copy after the caller's temporary
// is gone. A missing or unknown scenario name runs `Start`.
Task<> Run(QStringList arguments)
{
    const QString scenario = arguments.value(2);
    if (scenario == "sign-in")
        co_await SignIn(arguments.value(3), arguments.value(4));
    else
        co_await (scenario == "tour" ? Tour() : scenario == "timeline" ? Timeline() : Start());
    QCoreApplication::quit();
}

} // namespace
} // namespace Velmora::Bench

/// Arguments: ENVIRONMENT-FILE, then start, tour, timeline, or sign-in ADDRESS BACKEND-LOG.
int main(int argc, char* argv[])
{
    using namespace Velmora;

    App::Application::PrepareProcess();
    const QGuiApplication process(argc, argv);
    // Needs the application object above, through which `arguments()` gets the command line.
    Environment::Load(QCoreApplication::arguments().value(1));
    App::Application app;
    // Connected before the window is shown, or the first frame could be missed.
    Bench::ReportFirstFrameOf(app.Window());
    app.Launch();
    app.Show();
    // Not awaited: the scenario goes on inside the event loop that `exec` runs, until its own
    // `quit()` ends that loop.
    Bench::Run(QCoreApplication::arguments());
    return QGuiApplication::exec();
}
