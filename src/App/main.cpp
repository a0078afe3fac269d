#include "App/Application.h"
#include "App/StartFailure.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/DesktopHost.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/QtOptions.h"
#include "Platform/Device/QuitSignals.h"
#include "Platform/Device/SingleCopy.h"
#include "Platform/Device/StandardStreams.h"
#include "Platform/Device/StartupNotification.h"
#include "Platform/Device/System.h"
#include "Platform/Device/WindowSystem.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Messaging.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

#include <iostream>
#include <memory>

namespace {

using namespace Velmora;
using namespace std::chrono_literals;

// Long enough for a copy that has just taken the lock to make its window.
constexpr auto HandOverTime = 15s;

struct Options {
    QString environmentFile;
    std::optional<QString> message;
};

/// Runs before the application object. Qt's bridge to the platform's accessibility bus does not survive an
/// application object that is destroyed before the real one, so only an answer that ends the process (--help,
/// --version, a mistake) makes one here; it needs no display.
Options ParseOptions(int argc, char* argv[])
{
    const QCommandLineOption environment("environment",
                                         "The deployment's addresses and keys. By default, environment.json in the "
                                         "app's configuration folder.",
                                         "FILE");
    const QCommandLineOption message("message", "Starts as if this push message had been tapped.", "JSON");

    QCommandLineParser parser;
    parser.setApplicationDescription("Follow your kid through the Velmora programme.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({environment, message});
    // Qt's own options are left to the application object, which takes them out of the command line.
    const QStringList arguments = Device::QtOptions::WithoutQtOptions(argc, argv);
    if (!parser.parse(arguments) || parser.isSet(help) || parser.isSet(version) || arguments.contains("--help-all")) {
        const QCoreApplication process(argc, argv);
        parser.process(arguments);
    }

    Options options;
    options.environmentFile
        = parser.isSet(environment)
              ? parser.value(environment)
              : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/environment.json";
    if (parser.isSet(message))
        options.message = parser.value(message);
    return options;
}

/// What a later start asks of the copy that runs: to come forward, to take its push message if it has one, and to
/// complete its launcher's startup notification if it has one.
QByteArray LaterStartRequest(const std::optional<QString>& message, const Value& value,
                             const Device::StartupNotification& startup)
{
    Value request = message ? Value{{"message", value}} : Value(ValueMap());
    if (startup.WasGiven())
        request.Set("startup", startup.HandOver());
    return ToJson(request);
}

void TakeLaterStart(App::Application& app, const QByteArray& request)
{
    Log::Info("A later start brings the window forward");
    app.BringForward();
    const Value taken = TryParseJson(request).value_or(Value());
    Device::StartupNotification(taken["startup"]).Complete(*app.Window());
    if (const Value message = taken["message"]; !message.IsNull())
        Firebase::Messaging::Instance().Deliver(Firebase::Message::FromValue(message, true));
}

/// The application object, on the platform that the check found to work. Throws `std::runtime_error` with a line for
/// the user when no window can be opened. The check's connection to the display is let go only once Qt has its own,
/// and `argc` must outlive the object.
std::unique_ptr<const QGuiApplication> MakeApplication(int& argc, char* argv[])
{
    const Device::WindowSystem windowSystem(argc, argv);
    if (const std::optional<QString>& problem = windowSystem.WhyNoWindow())
        throw std::runtime_error(problem->toStdString());
    return std::make_unique<const QGuiApplication>(argc, argv);
}

int Run(int argc, char* argv[], Device::StartupNotification& startup)
{
    Device::IgnoreFileSizeSignal();
    Log::InstallMessageHandler();
    App::Application::PrepareProcess();
    const Options options = ParseOptions(argc, argv);
    Environment::Load(options.environmentFile);
    const Value message = options.message ? ParseJson(*options.message) : Value();

    // Two copies on one folder would write over each other's files, so a later start leaves the folder alone. It waits
    // before any application object is made, so that one that runs once the copy before it has quit runs as a first
    // start does.
    Device::SingleCopy copy(Device::PersistentDataPath());
    if (copy.HandedOver(LaterStartRequest(options.message, message, startup), HandOverTime)) {
        std::cout << "Velmora Parent is already running.\n";
        return EXIT_SUCCESS;
    }
    // From here on a logout, Ctrl+C or a closed terminal quits as the user does, so that all is saved and the folder
    // let go. A later start that only hands over keeps the usual end: it holds nothing.
    Device::QuitSignals quitSignals;
    const std::unique_ptr<const QGuiApplication> process = MakeApplication(argc, argv);
    Device::DesktopHost desktop;
    Device::Host::Install(&desktop);
    if (quitSignals.Arrived()) {
        Log::Info("Ended by a signal before the window was made");
        return EXIT_SUCCESS;
    }

    App::Application app;
    // A signal from now on, and one that came while the window was made, waits for the event loop.
    quitSignals.OnArrival(&app, Device::Quit);
    copy.Listen(&app, [&app](const QByteArray& request) { TakeLaterStart(app, request); });
    if (options.message)
        Firebase::Messaging::Instance().Deliver(Firebase::Message::FromValue(message, true));
    app.Launch();
    app.Show();
    startup.Complete(*app.Window());
    return QGuiApplication::exec();
}

/// A start from a launcher, whose standard error nobody reads, says in a window too why it cannot go on, and ends once
/// the user has closed it. There is none where no display can be opened, or on a platform that shows nothing.
int ShowWhyNotStarted(int& argc, char* argv[], const SetupError& error, Device::StartupNotification& startup)
{
    if (!startup.WasGiven())
        return EXIT_FAILURE;
    try {
        const std::unique_ptr<const QGuiApplication> process = MakeApplication(argc, argv);
        if (QStringList{"offscreen", "minimal"}.contains(QGuiApplication::platformName()))
            return EXIT_FAILURE;
        Device::QuitSignals quitSignals;
        quitSignals.OnArrival(QCoreApplication::instance(), &QCoreApplication::quit);
        App::StartFailure::Show(error, startup);
    } catch (const std::exception& failure) {
        Log::Info(Format("Nor can a window say so: {0}", failure.what()));
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    // Before the application object takes the X11 id out of the environment.
    Device::StartupNotification startup;
    try {
        // Before anything opens a file, which would otherwise become a stream that the start was given closed.
        Device::OpenClosedStandardStreams();
        return Run(argc, argv, startup);
    } catch (const SetupError& error) {
        std::cerr << "velmora-parent: " << error.what() << '\n';
        return ShowWhyNotStarted(argc, argv, error, startup);
    } catch (const std::exception& error) {
        std::cerr << "velmora-parent: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
