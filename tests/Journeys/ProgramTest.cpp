#include "Common/Manager/CacheManager.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/MeetingPoint.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/SingleCopy.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"
#include "Support/AppTest.h"
#include "Support/ChildProcess.h"
#include "Support/FileSizeLimit.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace Velmora::Testing {
namespace {

/// Where the program's first window lies, and the screen that it opened on, in the screen's pixels.
struct WindowOnScreen {
    QRect window;
    QRect screen;
};

/// Runs the real program, as a process of its own, in the test's home.
class ProgramTest : public AppTest {
protected:
    using Changes = std::map<QString, std::optional<QString>>;

    /// `changes` set variables, or unset those that they map to nothing.
    void Start(ChildProcess& process, const QStringList& arguments, const Changes& changes = {})
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        // Keeps the program away from the desktop's keychain.
        variables.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        // A start from a launcher is one that a test asks for.
        variables.remove("DESKTOP_STARTUP_ID");
        variables.remove("XDG_ACTIVATION_TOKEN");
        for (const auto& [name, value] : changes) {
            if (value)
                variables.insert(name, *value);
            else
                variables.remove(name);
        }
        process.setProcessEnvironment(variables);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationDirPath() + "/velmora-parent", arguments);
    }

    /// Reads what `process` writes onto the end of `output` until it holds `text`. False when it does not within a
    /// minute, or ends without.
    static bool WaitForOutput(ChildProcess& process, QByteArray& output, const QString& text)
    {
        const auto holdsText = [&] {
            output += process.readAll();
            return QString(output).contains(text);
        };
        return QTest::qWaitFor([&] { return holdsText() || process.state() == QProcess::NotRunning; }, 60'000)
               && holdsText();
    }

    /// Starts the app as `Start` does and waits until it runs. False when it ends first or does not run within a
    /// minute; `output` then holds what it wrote.
    bool StartRunning(ChildProcess& process, QByteArray& output, const QStringList& arguments,
                      const Changes& changes = {})
    {
        Start(process, arguments, changes);
        return WaitForOutput(process, output, "[GameInit] Initializing Game");
    }

    /// Starts the app as `Start` does and lets it end, within a minute: its exit code (-1 when it did not end) and
    /// what it wrote.
    std::pair<int, QString> RunToEnd(const QStringList& arguments, const Changes& changes = {})
    {
        ChildProcess process;
        Start(process, arguments, changes);
        // Events go on meanwhile, for a copy that this test runs.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60'000)) {
            process.kill();
            process.waitForFinished();
            return {-1, process.readAll()};
        }
        return {process.exitCode(), process.readAll()};
    }

    /// Starts the app again with a push message, lets it end as `RunToEnd` does, and checks that it ended with 0 once
    /// `copy` had taken the message. What the later start wrote.
    QString ExpectHandOver(ChildProcess& copy, QByteArray& output, const QString& environment,
                           const Changes& changes = {})
    {
        const auto [status, text]
            = RunToEnd({"--environment", environment, "--message", R"({"linkScreen": "moments_screen"})"}, changes);
        EXPECT_EQ(status, 0) << text;
        EXPECT_TRUE(WaitForOutput(copy, output, R"(Message data: {"data":{"linkScreen":"moments_screen"})"))
            << QString(output);
        return text;
    }

    /// Defined with the tests of the window.
    std::optional<WindowOnScreen> ShowWindow(const QString& size, const QString& scale, const QStringList& options);

    /// Starts an X server that lets in only those who hold a cookie that nobody has, and gives its display.
    QString StartRefusingXServer(ChildProcess& server)
    {
        const auto field = [](const QByteArray& bytes) {
            return QByteArray(1, char(bytes.size() >> 8)) + char(bytes.size() & 0xFF) + bytes;
        };
        const QString cookies = HomePath() + "/cookies";
        // One entry of an authority file, for any address and display.
        Files::Write(cookies,
                     "\xFF\xFF" + field("") + field("") + field("MIT-MAGIC-COOKIE-1") + field(QByteArray(16, 'x')));
        return StartXServer(server, {"-auth", cookies});
    }

    /// Starts an X server with `options` as well as its usual ones, and gives its display.
    static QString StartXServer(ChildProcess& server, const QStringList& options)
    {
        server.start("Xvfb", QStringList{"-displayfd", "1", "-nolisten", "tcp"} + options);
        if (!server.waitForStarted() || !QTest::qWaitFor([&] { return server.canReadLine(); }, 30'000))
            return {};
        return ':' + QString(server.readLine()).trimmed();
    }

    /// Starts a Weston compositor with `options` as well as its usual ones, on the X server at `display` where it
    /// has one, and gives the name of its socket in the runtime folder, which is the test's home. Empty when it did
    /// not listen within a minute.
    QString StartCompositor(ChildProcess& compositor, const QStringList& options, const QString& display = {})
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.remove("WAYLAND_DISPLAY");
        variables.insert("DISPLAY", display);
        compositor.setProcessEnvironment(variables);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        // Its desktop shell and its keyboard are programs of its own, which outlive it for a moment.
        compositor.LeadGroup();
        const QString socket = "compositor";
        compositor.start("weston", QStringList{"--socket=" + socket, "--no-config", "--idle-time=0"} + options);
        const auto listens = [&] {
            QLocalSocket probe;
            probe.connectToServer(HomePath() + '/' + socket);
            return probe.waitForConnected(1000);
        };
        if (!QTest::qWaitFor([&] { return compositor.state() == QProcess::NotRunning || listens(); }, 60'000)
            || compositor.state() == QProcess::NotRunning)
            return {};
        return socket;
    }

    /// The environment of this test's backend, with `changes` made to it.
    QString WriteEnvironment(const std::map<QString, QString>& changes = {})
    {
        ValueMap settings = Backend().EnvironmentSettings().AsMap();
        for (const auto& [name, value] : changes)
            settings.Set(name, value);
        const QString path = HomePath() + "/environment.json";
        Files::Write(path, ToJsonText(settings).toUtf8());
        return path;
    }

    /// Every file and folder in the home, with its size, time and content: the folders' own times show a file
    /// that came and went.
    std::map<QString, std::tuple<qint64, QDateTime, QByteArray>> Snapshot() const
    {
        std::map<QString, std::tuple<qint64, QDateTime, QByteArray>> entries;
        for (QDirIterator entry(HomePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             entry.hasNext();) {
            const QFileInfo info(entry.next());
            const QByteArray content = info.isFile() ? Files::Read(info.filePath()) : QByteArray();
            entries[info.filePath()] = {info.size(), info.lastModified(), content};
        }
        return entries;
    }

    /// What a start reads back: the sign-in, every JSON file, and every cached picture or text. Unfinished writes
    /// have names of their own, which nothing reads. A cut text cannot be told from a whole one, so it only has to
    /// be readable.
    void ExpectKeptFilesWhole()
    {
        const QString data = Device::PersistentDataPath();
        const QString signIn
            = data + "/secrets/" + Files::SafeName(Firebase::Auth::SecretKey(Environment::Text("firebase.projectId")));
        EXPECT_TRUE(TryParseJson(Files::Read(signIn)).value_or(Value())["refreshToken"].IsString());

        for (const QString& folder : {Device::ConfigPath(), data}) {
            for (QDirIterator file(folder, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
                EXPECT_TRUE(TryParseJson(Files::Read(file.next()))) << file.fileName();
        }
        const QRegularExpression entryName("^[0-9A-F]{32}$");
        for (QDirIterator file(data + Common::Manager::CacheManager::CacheSubDirectory, QDir::Files); file.hasNext();) {
            const QString path = file.next();
            if (!entryName.match(file.fileName()).hasMatch())
                continue;
            const QByteArray content = Files::Read(path);
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString text = utf8(content);
            EXPECT_TRUE(content.startsWith("\x89PNG") ? !QImage::fromData(content).isNull()
                                                      : !text.isEmpty() && !utf8.hasError())
                << file.fileName();
        }
    }
};

TEST_F(ProgramTest, AnswersItsOptionsAndRefusesABadEnvironmentInOneLine)
{
    const QString malformed = HomePath() + "/malformed.json";
    Files::Write(malformed, "{");
    const QString bare = HomePath() + "/bare.json";
    Files::Write(bare, R"({"environment": "Local"})");
    // A pipe that nobody writes to would hold up the start for ever.
    const QString pipe = HomePath() + "/pipe.json";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString loop = HomePath() + "/loop.json";
    ASSERT_EQ(symlink("loop.json", QFile::encodeName(loop).constData()), 0);
    const QString remoteHttp = HomePath() + "/remote-http.json";
    QFile::rename(WriteEnvironment({{"gatewayUrl", "http://gateway.example.com/graphql"}}), remoteHttp);
    const QString environment = WriteEnvironment();
    using Variables = std::map<QString, std::optional<QString>>;
    const Variables noDisplay = {{"DISPLAY", std::nullopt},
                                 {"WAYLAND_DISPLAY", std::nullopt},
                                 {"WAYLAND_SOCKET", std::nullopt},
                                 {"XDG_SESSION_TYPE", std::nullopt},
                                 {"QT_QPA_PLATFORM", std::nullopt}};
    // There Qt tries Wayland first, and then X11.
    Variables waylandSession = noDisplay;
    waylandSession["XDG_SESSION_TYPE"] = "wayland";
    ChildProcess xServer;
    const QString refusingDisplay = StartRefusingXServer(xServer);
    ASSERT_FALSE(refusingDisplay.isEmpty()) << QString(xServer.readAllStandardError());
    const std::tuple<QStringList, int, QString, Variables> cases[] = {
        {{"--version"}, 0, "velmora-parent " + QCoreApplication::applicationVersion(), {}},
        {{"--environment", HomePath() + "/missing.json"}, 1, "missing.json: there is no such file", {}},
        {{"--environment", loop}, 1, "loop.json: its symbolic links go round in a loop", {}},
        {{"--environment", malformed}, 1, "malformed.json", {}},
        {{"--environment", bare}, 1, R"(bare.json: "firebase.apiKey" is missing)", {}},
        {{"--environment", pipe}, 1, "pipe.json: it is not a regular file", {}},
        // It says that it is empty, and holds gigabytes.
        {{"--environment", "/proc/self/pagemap"}, 1, "pagemap: it is larger than 1048576 bytes", {}},
        {{"--environment", remoteHttp},
         1,
         R"("gatewayUrl" must be https: plain http is accepted on loopback only)",
         {}},
        {{"--environment", environment}, 1, "No display could be opened: DISPLAY is not set", noDisplay},
        {{"--environment", environment},
         1,
         R"(No display could be opened: no Wayland compositor answers at ")" + HomePath()
             + R"(/wayland-0", and DISPLAY is not set)",
         waylandSession},
        {{"--environment", environment},
         1,
         Format(R"(No display could be opened: the X server at "{0}" did not take the connection)", refusingDisplay),
         {{"DISPLAY", refusingDisplay}, {"QT_QPA_PLATFORM", "xcb"}, {"XAUTHORITY", HomePath() + "/none"}}},
        // Qt aborted, with lines of its own, where it had no plugin for any platform named.
        {{"--environment", environment},
         1,
         R"(No display could be opened: Qt has no platform plugin "nonsense")",
         {{"QT_QPA_PLATFORM", "nonsense"}}},
        {{"-platform", "nonsense", "--environment", environment},
         1,
         R"(No display could be opened: Qt has no platform plugin "nonsense")",
         {}},
        {{"--environment", environment},
         1,
         "No display could be opened: no platform is named",
         {{"QT_QPA_PLATFORM", ";"}}},
    };
    for (const auto& [arguments, status, text, variables] : cases) {
        ChildProcess process;
        Start(process, arguments, variables);
        ASSERT_TRUE(process.waitForFinished());
        const QString output = process.readAll();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(process.exitCode(), status);
        EXPECT_TRUE(output.contains(text) && output.count('\n') == 1) << output;
    }
}

TEST_F(ProgramTest, TakesQtsOwnOptionsAndStillRefusesAMistypedOneOfItsOwn)
{
    ChildProcess xServer;
    const QString display = StartXServer(xServer, {"-noreset"});
    ASSERT_FALSE(display.isEmpty()) << QString(xServer.readAllStandardError());
    const QString environment = WriteEnvironment();
    // Qt's X11 plugin takes its own options only where it is the platform.
    const Changes onX11 = {{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", std::nullopt}};
    // Without a display only the option can have named the platform, or the display.
    const Changes noDisplay = {{"DISPLAY", std::nullopt}};
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    const std::tuple<QStringList, Changes, QString> starts[] = {
        {{"-platform", "offscreen"}, noDisplay, "offscreen"},
        {{"--platform", "offscreen"}, noDisplay, "offscreen"},
        {{"-platform", "nonsense;Offscreen"}, noDisplay, "offscreen"},
        {{"-display", display}, noDisplay, "xcb"},
        {{"--display", display}, noDisplay, "xcb"},
        {{"-platformpluginpath", plugins}, {}, "xcb"},
        {{"-platformtheme", "generic"}, {}, "xcb"},
        {{"-plugin", "none"}, {}, "xcb"},
        {{"-qwindowgeometry", "400x700+10+10"}, {}, "xcb"},
        {{"-qwindowtitle", "Velmora"}, {}, "xcb"},
        {{"-qwindowicon", "velmora-parent"}, {}, "xcb"},
        {{"-reverse"}, {}, "xcb"},
        {{"-session", "velmora"}, {}, "xcb"},
        {{"-style", "Fusion"}, {}, "xcb"},
        {{"--style=Fusion"}, {}, "xcb"},
        {{"-testability"}, {}, "xcb"},
        {{"-qmljsdebugger=port:0"}, {}, "xcb"},
        {{"-geometry", "400x700"}, {}, "xcb"},
        {{"-title", "Velmora"}, {}, "xcb"},
        {{"-icon", "velmora-parent"}, {}, "xcb"},
        {{"-name", "velmora"}, {}, "xcb"},
        {{"-nograb"}, {}, "xcb"},
        {{"-dograb"}, {}, "xcb"},
    };
    for (const auto& [options, changes, platform] : starts) {
        SCOPED_TRACE(options.join(' ').toStdString());
        Changes variables = onX11;
        for (const auto& [name, value] : changes)
            variables[name] = value;
        ChildProcess app;
        QByteArray output;
        EXPECT_TRUE(StartRunning(app, output, options + QStringList{"--environment", environment}, variables))
            << QString(output);
        EXPECT_TRUE(output.contains(Format(R"(Opens its windows on Qt's "{0}" platform)", platform).toUtf8()))
            << QString(output);
    }

    const std::pair<QStringList, QString> mistyped[] = {
        {{"--enviroment", environment}, "velmora-parent: Unknown option 'enviroment'.\n"},
        {{"-reverse", "--mesage", "{}"}, "velmora-parent: Unknown option 'mesage'.\n"},
        {{"-platforms", "xcb"}, "velmora-parent: Unknown options: p, l, a, t, f, o, r, m, s.\n"},
        // A form that Qt does not take is nobody's.
        {{"--platform=xcb"}, "velmora-parent: Unknown option 'platform'.\n"},
    };
    for (const auto& [arguments, text] : mistyped)
        EXPECT_EQ(RunToEnd(arguments, onX11), std::pair(1, text));
    const auto [status, help] = RunToEnd({"-platform", "xcb", "--help"}, onX11);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(help.toStdString(),
                testing::AllOf(testing::HasSubstr("--environment <FILE>"), testing::HasSubstr("--message <JSON>")));
}

TEST_F(ProgramTest, ACompositorWithoutASeatIsPassedOverForX11AndWithoutX11EndsWithALine)
{
    // Its desktop shell offers text input, which Qt's Wayland plugin then asks of the seat that it does not have.
    ChildProcess compositor;
    const QString socket = StartCompositor(compositor, {"--backend=headless-backend.so"});
    ASSERT_FALSE(socket.isEmpty()) << QString(compositor.readAll());
    ChildProcess xServer;
    const QString display = StartXServer(xServer, {"-noreset"});
    ASSERT_FALSE(display.isEmpty()) << QString(xServer.readAllStandardError());
    const QString environment = WriteEnvironment();
    const QString seatless = Format(R"(the Wayland compositor at "{0}/{1}" offers no seat)", HomePath(), socket);
    Changes session = {{"WAYLAND_DISPLAY", socket},
                       {"WAYLAND_SOCKET", std::nullopt},
                       {"DISPLAY", std::nullopt},
                       {"QT_QPA_PLATFORM", std::nullopt},
                       {"XDG_SESSION_TYPE", "wayland"}};

    // Qt's Wayland plugin crashed there, at the first text, and Qt aborted without X11.
    EXPECT_EQ(RunToEnd({"--environment", environment}, session),
              std::pair(1, "velmora-parent: No display could be opened: " + seatless + ", and DISPLAY is not set\n"));

    // With X beside it, by Qt's own choice, the command line's or the environment's, Qt is never let try Wayland.
    session["DISPLAY"] = display;
    Changes named = session;
    named["QT_QPA_PLATFORM"] = "wayland;xcb";
    const std::pair<QStringList, Changes> starts[]
        = {{{}, session}, {{"-platform", "wayland;xcb"}, session}, {{}, named}};
    for (const auto& [options, variables] : starts) {
        SCOPED_TRACE(options.join(' ').toStdString());
        ChildProcess app;
        QByteArray output;
        ASSERT_TRUE(StartRunning(app, output, options + QStringList{"--environment", environment}, variables))
            << QString(output);
        EXPECT_TRUE(
            output.contains(Format(R"(Opens its windows on Qt's "xcb" platform, since {0})", seatless).toUtf8()))
            << QString(output);
        // The sign-in screen's texts are made by then.
        EXPECT_TRUE(WaitForOutput(app, output, "[[IsClientCurrent]]")) << QString(output);
        EXPECT_EQ(app.state(), QProcess::Running);
    }
}

TEST_F(ProgramTest, OnACompositorWithASeatTheWindowIsWaylandsOwnWithTheAppsIdAndTitle)
{
    ChildProcess xServer;
    const QString display = StartXServer(xServer, {"-noreset"});
    ASSERT_FALSE(display.isEmpty()) << QString(xServer.readAllStandardError());
    ChildProcess compositor;
    // The kiosk shell starts no program of its own.
    const QString socket
        = StartCompositor(compositor, {"--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so"}, display);
    ASSERT_FALSE(socket.isEmpty()) << QString(compositor.readAll());
    const QString environment = WriteEnvironment();

    // A Wayland session without X, and one with X beside it, as GNOME's: the window is on Wayland in both, as the
    // requests that the app makes of the compositor show.
    for (const std::optional<QString>& x11 : {std::optional<QString>(), std::optional(display)}) {
        SCOPED_TRACE(x11.value_or("no X").toStdString());
        ChildProcess app;
        QByteArray output;
        ASSERT_TRUE(StartRunning(app, output, {"--environment", environment},
                                 {{"WAYLAND_DISPLAY", socket},
                                  {"WAYLAND_SOCKET", std::nullopt},
                                  {"DISPLAY", x11},
                                  {"QT_QPA_PLATFORM", std::nullopt},
                                  {"XDG_SESSION_TYPE", "wayland"},
                                  {"WAYLAND_DEBUG", "client"}}))
            << QString(output).right(3000);
        EXPECT_TRUE(WaitForOutput(app, output, R"(.set_app_id("velmora-parent"))")) << QString(output).right(3000);
        EXPECT_TRUE(output.contains(R"(Opens its windows on Qt's "wayland" platform)"));
        EXPECT_TRUE(output.contains(R"(.set_title("Velmora Parent"))"));
        EXPECT_FALSE(output.contains("Could not find the Qt platform plugin"));
        EXPECT_EQ(app.state(), QProcess::Running);
    }
}

TEST_F(ProgramTest, OnAWaylandDesktopTheFirstWindowFitsTheScreenWithTheTitleBarThatQtDrawsForIt)
{
    ChildProcess xServer;
    const QString display = StartXServer(xServer, {"-noreset", "-screen", "0", "1366x768x24"});
    ASSERT_FALSE(display.isEmpty()) << QString(xServer.readAllStandardError());
    // The desktop shell, unlike the kiosk one, leaves the window its own size, and draws no title bar for it.
    ChildProcess compositor;
    const QString socket = StartCompositor(
        compositor, {"--backend=x11-backend.so", "--use-pixman", "--width=1366", "--height=768"}, display);
    ASSERT_FALSE(socket.isEmpty()) << QString(compositor.readAll());

    ChildProcess app;
    QByteArray output;
    ASSERT_TRUE(StartRunning(app, output, {"--environment", WriteEnvironment()},
                             {{"WAYLAND_DISPLAY", socket},
                              {"WAYLAND_SOCKET", std::nullopt},
                              {"DISPLAY", std::nullopt},
                              {"QT_QPA_PLATFORM", std::nullopt},
                              {"XDG_SESSION_TYPE", "wayland"},
                              {"WAYLAND_DEBUG", "client"}}))
        << QString(output).right(3000);
    // The part of the surface that the window is, title bar and borders included, as the app tells the compositor.
    const QRegularExpression geometry(R"(\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))");
    ASSERT_TRUE(WaitForOutput(app, output, ".set_window_geometry(")) << QString(output).right(3000);
    QTest::qWait(500);
    output += app.readAll();
    int frames = 0;
    for (const QRegularExpressionMatch& match : geometry.globalMatch(QString(output))) {
        ++frames;
        const QSize frame(match.captured(1).toInt(), match.captured(2).toInt());
        EXPECT_TRUE(QSize(1366, 768).boundedTo(frame) == frame) << match.captured(0).toStdString();
        // It has a frame, or it would not show what this test is for, and keeps the phone's width.
        EXPECT_GT(frame.height(), 700);
        EXPECT_GT(frame.width(), 390);
    }
    EXPECT_GT(frames, 0) << QString(output).right(3000);
    EXPECT_EQ(app.state(), QProcess::Running);
}

/// An X server's stand-in that resets as one does, but every time: once its last client has left, it closes the next
/// connection unanswered, however soon or late that comes. It passes every other connection on to the X server at
/// `socket`, which never resets. It takes its display as X servers do, from 100 up: the first number whose lock file
/// it makes, and where it then may listen. It gives the number up when it ends.
class ResettingXServer {
public:
    explicit ResettingXServer(const QString& socket)
    {
        // Where libxcb looks first for a display's server.
        m_listener.setSocketOptions(QLocalServer::AbstractNamespaceOption);
        for (int number = 100; number < 200 && m_number == 0; ++number) {
            if (!Lock(number))
                continue;
            if (m_listener.listen(Format("/tmp/.X11-unix/X{0}", number)))
                m_number = number;
            else
                QFile::remove(LockFile(number));
        }
        QObject::connect(&m_listener, &QLocalServer::newConnection, [this, socket] {
            while (QLocalSocket* client = m_listener.nextPendingConnection())
                Pass(client, socket);
        });
    }

    ~ResettingXServer()
    {
        m_listener.close();
        if (m_number != 0)
            QFile::remove(LockFile(m_number));
    }

    ResettingXServer(const ResettingXServer&) = delete;
    ResettingXServer& operator=(const ResettingXServer&) = delete;

    /// Empty when it found no free display.
    QString Display() const { return m_number != 0 ? ':' + QString::number(m_number) : QString(); }

private:
    static QString LockFile(int number) { return Format("/tmp/.X{0}-lock", number); }

    /// Makes the display's lock file, which holds this process's id in ten characters and a line's end, as X servers
    /// write it. It comes whole or not at all: it is written aside and then linked, which fails where one is. A file
    /// whose process is gone was left by a server that was killed, and is taken over. False when another holds it.
    static bool Lock(int number)
    {
        const QByteArray lock = QFile::encodeName(LockFile(number));
        QTemporaryFile aside("/tmp/.velmora-lock-XXXXXX");
        if (!aside.open() || aside.write(QByteArray::number(getpid()).rightJustified(10, ' ') + '\n') != 11
            || !aside.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther) || !aside.flush())
            return false;
        const QByteArray made = QFile::encodeName(aside.fileName());
        if (link(made.constData(), lock.constData()) == 0)
            return true;
        if (errno != EEXIST)
            return false;
        bool isNumber = false;
        const pid_t holder = Files::Read(LockFile(number)).trimmed().toInt(&isNumber);
        if (!isNumber || holder <= 0 || ::kill(holder, 0) == 0 || errno != ESRCH)
            return false;
        return unlink(lock.constData()) == 0 && link(made.constData(), lock.constData()) == 0;
    }

    void Pass(QLocalSocket* client, const QString& socket)
    {
        // A client that closed its connection before this one came has left, also when its end is still to be read
        // here: a real server may read it first.
        for (QLocalSocket* other : m_listener.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) {
            if (other != client && other->state() == QLocalSocket::ConnectedState)
                other->waitForDisconnected(0);
        }
        QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        if (std::exchange(m_isResetting, false)) {
            client->disconnectFromServer();
            return;
        }
        auto* server = new QLocalSocket(client);
        server->connectToServer(socket);
        server->waitForConnected();
        ++m_clients;
        QObject::connect(client, &QLocalSocket::readyRead, server, [=] { server->write(client->readAll()); });
        QObject::connect(server, &QLocalSocket::readyRead, client, [=] { client->write(server->readAll()); });
        QObject::connect(server, &QLocalSocket::disconnected, client, &QLocalSocket::disconnectFromServer);
        QObject::connect(client, &QLocalSocket::disconnected, server, [this, server] {
            server->disconnectFromServer();
            m_isResetting = --m_clients == 0;
        });
    }

    QLocalServer m_listener;
    int m_number = 0;
    int m_clients = 0;
    bool m_isResetting = false;
};

TEST_F(ProgramTest, StartsInARowAsTheOnlyClientOfAnXServerThatResets)
{
    ChildProcess steadyServer;
    const QString steadyDisplay = StartXServer(steadyServer, {"-noreset"});
    ASSERT_FALSE(steadyDisplay.isEmpty());
    const ResettingXServer standIn("/tmp/.X11-unix/X" + steadyDisplay.mid(1));
    ASSERT_FALSE(standIn.Display().isEmpty());

    const QString environment = WriteEnvironment();
    // The stand-in resets every time, so it catches each start whose Qt connects once the check's connection is gone,
    // and each later start whose check comes just after the start before it has ended. A real server, which resets
    // only as often as its last client happens to leave at such a moment, catches them now and then.
    for (int start = 1; start <= 3; ++start) {
        ChildProcess process;
        QByteArray output;
        EXPECT_TRUE(StartRunning(process, output, {"--environment", environment},
                                 {{"DISPLAY", standIn.Display()}, {"QT_QPA_PLATFORM", "xcb"}}))
            << "start " << start << ": " << QString(output);
        process.kill();
        process.waitForFinished();
    }
}

TEST_F(ProgramTest, ALaterStartHandsItsMessageToTheRunningCopyAndTouchesNoFile)
{
    const QString environment = WriteEnvironment();
    Device::SingleCopy running(Device::PersistentDataPath());
    ASSERT_TRUE(running.TryLock());
    QObject context;
    QByteArrayList requests;
    ASSERT_TRUE(running.Listen(&context, [&](const QByteArray& request) { requests << request; }));
    const auto before = Snapshot();

    const std::pair<QStringList, QByteArray> starts[] = {
        {{"--environment", environment}, "{}"},
        {{"--environment", environment, "--message", R"({"linkScreen": "moments_screen"})"},
         R"({"message":{"linkScreen":"moments_screen"}})"},
    };
    for (const auto& [arguments, request] : starts) {
        requests.clear();
        ChildProcess later;
        Start(later, arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 60'000));
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_EQ(QString(later.readAll()), "Velmora Parent is already running.\n");
        EXPECT_EQ(requests, QByteArrayList{request});
    }
    EXPECT_TRUE(before == Snapshot());
}

TEST_F(ProgramTest, ALaterStartBringsTheRunningWindowForwardWithItsMessage)
{
    const QString environment = WriteEnvironment();
    ChildProcess first;
    QByteArray output;
    ASSERT_TRUE(StartRunning(first, output, {"--environment", environment})) << QString(output);

    ChildProcess later;
    Start(later, {"--environment", environment, "--message", R"({"linkScreen": "moments_screen"})"});
    ASSERT_TRUE(later.waitForFinished(60'000));
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(QString(later.readAll()), "Velmora Parent is already running.\n");
    EXPECT_TRUE(WaitForOutput(first, output, "A later start brings the window forward")) << QString(output);
    EXPECT_TRUE(WaitForOutput(first, output, R"(Message data: {"data":{"linkScreen":"moments_screen"})"))
        << QString(output);
    EXPECT_EQ(first.state(), QProcess::Running);

    // A copy that was killed leaves its lock behind, which the next start takes over at once.
    first.kill();
    first.waitForFinished();
    ChildProcess next;
    output.clear();
    EXPECT_TRUE(StartRunning(next, output, {"--environment", environment})) << QString(output);
    next.kill();
    next.waitForFinished();
}

TEST_F(ProgramTest, OfTenStartsAtOnceExactlyOneRunsAndTheOthersHandItTheirRequest)
{
    const QString environment = WriteEnvironment();
    std::array<ChildProcess, 10> starts;
    for (ChildProcess& start : starts)
        Start(start, {"--environment", environment});
    const auto ended = [&] {
        return std::count_if(starts.begin(), starts.end(),
                             [](const ChildProcess& start) { return start.state() == QProcess::NotRunning; });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended() == 9; }, 60'000));
    for (ChildProcess& start : starts) {
        if (start.state() == QProcess::NotRunning) {
            EXPECT_EQ(start.exitCode(), 0);
            EXPECT_EQ(QString(start.readAll()), "Velmora Parent is already running.\n");
            continue;
        }
        QByteArray output;
        const auto broughtForward = [&] {
            output += start.readAll();
            return QString(output).count("A later start brings the window forward");
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return broughtForward() >= 9; }, 60'000)) << QString(output);
        EXPECT_EQ(broughtForward(), 9);
        start.kill();
        start.waitForFinished();
    }
}

TEST_F(ProgramTest, ALockThatNoRunningCopyHoldsIsTakenOverAtOnceWithOneLine)
{
    const QString environment = WriteEnvironment();
    const QString data = Device::PersistentDataPath();
    const QString lock = data + "/lock";
    const QString elsewhere = HomePath() + "/elsewhere";
    const auto write = [&](const QByteArray& content, QFile::Permissions permissions) {
        return [=] {
            Files::Write(lock, content);
            QFile::setPermissions(lock, permissions);
        };
    };
    // Root reads any file, so a file that may not be read is one only for others.
    const QString unreadable = geteuid() == 0 ? "Took over the lock file" : "Made the lock file";
    const std::tuple<const char*, std::function<void()>, QString> cases[] = {
        {"from another machine, as older versions wrote it",
         write("4242\nvelmora-parent\nother-computer\n5f1c0a9e4b7d4e2f8a6b3c2d1e0f9a8b\n"
               "0d9c7b2e-5a41-4c3f-9e8d-7b6a5f4e3d2c\n",
               QFile::ReadOwner | QFile::WriteOwner),
         "Took over the lock file " + lock + ", which no running copy holds: it names process 4242 on other-computer"},
        {"empty, as a full disk leaves it", write("", QFile::ReadOwner | QFile::WriteOwner),
         "Took over the lock file " + lock + ", which no running copy holds: it is empty"},
        {"not a lock", write("\xFF\xFE garbage", QFile::ReadOwner | QFile::WriteOwner), "it names no process"},
        {"unreadable", write("4242\n", {}), unreadable},
        {"a link",
         [&] {
             Files::Write(elsewhere, "kept");
             QFile::link(elsewhere, lock);
         },
         "Made the lock file " + lock + " again: Too many levels of symbolic links"},
    };
    for (const auto& [name, leave, line] : cases) {
        SCOPED_TRACE(name);
        Files::Remove(lock);
        leave();
        ChildProcess copy;
        QByteArray output;
        EXPECT_TRUE(StartRunning(copy, output, {"--environment", environment})) << QString(output);
        EXPECT_TRUE(output.contains(line.toUtf8())) << QString(output);
        EXPECT_EQ(QString(output).count("lock file"), 1) << QString(output);
        copy.kill();
        copy.waitForFinished();
    }
    EXPECT_EQ(Files::Read(elsewhere), "kept");
}

TEST_F(ProgramTest, ALockIsTakenOverAtOnceHoweverItsCopyEnded)
{
    const QString environment = WriteEnvironment();
    const QString data = Device::PersistentDataPath();
    // A copy that quits lets the lock go and deletes its file, and so the next one finds nothing to take over.
    {
        Device::SingleCopy quitting(data);
        ASSERT_TRUE(quitting.TryLock());
        Device::SingleCopy later(data);
        EXPECT_FALSE(later.TryLock());
    }
    EXPECT_FALSE(QFile::exists(data + "/lock"));
    ChildProcess first;
    QByteArray output;
    ASSERT_TRUE(StartRunning(first, output, {"--environment", environment})) << QString(output);
    EXPECT_FALSE(output.contains("lock file")) << QString(output);

    // A crash, and what the desktop does to a copy that hangs.
    for (const int signal : {SIGABRT, SIGSEGV, SIGKILL}) {
        SCOPED_TRACE(signal);
        first.Signal(signal);
        first.waitForFinished();
        output.clear();
        EXPECT_TRUE(StartRunning(first, output, {"--environment", environment})) << QString(output);
        EXPECT_EQ(QString(output).count("Took over the lock file"), 1) << QString(output);
    }
    first.kill();
    first.waitForFinished();
}

TEST_F(ProgramTest, ARunningCopyOfAnOlderVersionKeepsALaterStartOut)
{
    const QString data = Device::PersistentDataPath();
    ASSERT_TRUE(Files::MakeFolder(data));
    QLockFile older(data + "/lock");
    ASSERT_TRUE(older.tryLock(0));
    // Only the lock is the older version's. It listened elsewhere, and this stands in for it, so that the later
    // start ends at once.
    Device::SingleCopy listening(data);
    QObject context;
    int requests = 0;
    ASSERT_TRUE(listening.Listen(&context, [&](const QByteArray&) { ++requests; }));

    const auto [status, output] = RunToEnd({"--environment", WriteEnvironment()});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "Velmora Parent is already running.\n");
    EXPECT_EQ(requests, 1);
}

TEST_F(ProgramTest, ALaterStartReachesTheRunningCopyWhateverItsRuntimeFolder)
{
    const QString environment = WriteEnvironment();
    const QString readOnly = HomePath() + "/read-only";
    ASSERT_TRUE(QDir().mkdir(readOnly) && QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const QString longData = HomePath() + '/' + QString(110, 'd');
    ASSERT_GT(QFile::encodeName(longData).size(), 108);
    const QString other = HomePath() + "/other-runtime";
    ASSERT_TRUE(QDir().mkdir(other));
    const std::tuple<const char*, Changes, Changes> cases[] = {
        {"no runtime folder, and a data folder whose path is long",
         {{"XDG_RUNTIME_DIR", std::nullopt}, {"XDG_DATA_HOME", longData}},
         {{"XDG_RUNTIME_DIR", std::nullopt}, {"XDG_DATA_HOME", longData}}},
        {"a runtime folder that may not be written to",
         {{"XDG_RUNTIME_DIR", readOnly}},
         {{"XDG_RUNTIME_DIR", readOnly}}},
        {"another runtime folder for the later start", {}, {{"XDG_RUNTIME_DIR", other}}},
        {"no runtime folder for the later start", {}, {{"XDG_RUNTIME_DIR", std::nullopt}}},
    };
    for (const auto& [name, running, later] : cases) {
        SCOPED_TRACE(name);
        ChildProcess copy;
        QByteArray output;
        EXPECT_TRUE(StartRunning(copy, output, {"--environment", environment}, running)) << QString(output);
        EXPECT_EQ(ExpectHandOver(copy, output, environment, later), "Velmora Parent is already running.\n");
        EXPECT_FALSE(output.contains("cannot reach")) << QString(output);
        copy.kill();
        copy.waitForFinished();
    }
}

TEST_F(ProgramTest, ARequestThatAHeldUpCopyTookTooLateIsDropped)
{
    const QString environment = WriteEnvironment();
    ChildProcess first;
    QByteArray output;
    ASSERT_TRUE(StartRunning(first, output, {"--environment", environment})) << QString(output);
    ASSERT_TRUE(first.Signal(SIGSTOP));
    auto resume = qScopeGuard([&] { first.Signal(SIGCONT); });

    const auto [status, text]
        = RunToEnd({"--environment", environment, "--message", R"({"linkScreen": "moments_screen"})"});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(text, "velmora-parent: Velmora Parent is already running, but it does not answer.\n");
    resume.dismiss();
    ASSERT_TRUE(first.Signal(SIGCONT));

    // The copy takes its requests in order, so once it has taken the next start's it has seen the one before.
    const auto [nextStatus, nextText] = RunToEnd({"--environment", environment});
    EXPECT_EQ(nextStatus, 0);
    EXPECT_TRUE(WaitForOutput(first, output, "A later start brings the window forward")) << QString(output);
    EXPECT_EQ(QString(output).count("A later start brings the window forward"), 1) << QString(output);
    EXPECT_TRUE(output.contains("A later start gave up before its request was taken")) << QString(output);
    EXPECT_FALSE(output.contains("moments_screen")) << QString(output);
    first.kill();
    first.waitForFinished();
}

/// As a session, a terminal or a shell deliver them to an app that they start.
void DeliverQuitSignals();

TEST_F(ProgramTest, AStartWhileTheCopyQuitsRunsInItsPlaceOnceTheLockGoes)
{
    const QString environment = WriteEnvironment();
    const QStringList arguments = {"--environment", environment};
    {
        // A lock that nobody listens behind, and that goes after half a second.
        auto held = std::make_unique<Device::SingleCopy>(Device::PersistentDataPath());
        ASSERT_TRUE(held->TryLock());
        QTimer::singleShot(500, [&] { held.reset(); });
        ChildProcess later;
        QByteArray output;
        EXPECT_TRUE(StartRunning(later, output, arguments)) << QString(output);
        EXPECT_EQ(held, nullptr);
        later.kill();
        later.waitForFinished();
    }

    {
        // A copy that is held up with a start's request, and then killed: the start runs in its place.
        ChildProcess copy;
        QByteArray output;
        ASSERT_TRUE(StartRunning(copy, output, arguments)) << QString(output);
        ASSERT_TRUE(copy.Signal(SIGSTOP));
        ChildProcess later;
        Start(later, arguments);
        QTest::qWait(1000);
        ASSERT_TRUE(copy.Signal(SIGKILL));
        output.clear();
        EXPECT_TRUE(WaitForOutput(later, output, "[GameInit] Initializing Game")) << QString(output);
        later.kill();
        later.waitForFinished();
    }

    // The later start comes this long after the signal, or before it when negative. One that comes before the copy
    // quits hands over to it; any other runs once the copy has saved and let the lock go.
    const std::pair<int, int> races[] = {
        {SIGTERM, -50}, {SIGTERM, 0},  {SIGTERM, 50}, {SIGTERM, 100}, {SIGTERM, 200}, {SIGTERM, 400},
        {SIGINT, 0},    {SIGINT, 150}, {SIGHUP, 50},  {SIGHUP, 300},  {SIGKILL, 0},   {SIGKILL, 100},
    };
    auto copy = std::make_unique<ChildProcess>();
    QByteArray copyOutput;
    for (const auto& [signal, offset] : races) {
        SCOPED_TRACE(testing::Message() << "signal " << signal << " at " << offset << " ms");
        if (copy->state() == QProcess::NotRunning) {
            copy = std::make_unique<ChildProcess>();
            copy->setChildProcessModifier(DeliverQuitSignals);
            copyOutput.clear();
            ASSERT_TRUE(StartRunning(*copy, copyOutput, arguments)) << QString(copyOutput);
        }
        auto later = std::make_unique<ChildProcess>();
        later->setChildProcessModifier(DeliverQuitSignals);
        if (offset < 0)
            Start(*later, arguments);
        QTest::qWait(std::abs(offset));
        ASSERT_TRUE(copy->Signal(signal));
        if (offset >= 0) {
            QTest::qWait(offset);
            Start(*later, arguments);
        }

        QByteArray laterOutput;
        const bool runs = WaitForOutput(*later, laterOutput, "[GameInit] Initializing Game");
        ASSERT_TRUE(QTest::qWaitFor([&] { return copy->state() == QProcess::NotRunning; }, 60'000));
        copyOutput += copy->readAll();
        if (signal != SIGKILL) {
            EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit) << QString(copyOutput);
            EXPECT_EQ(copy->exitCode(), 0) << QString(copyOutput);
        }
        EXPECT_FALSE(copyOutput.contains("gave up")) << QString(copyOutput);
        // Either the copy carried the request out and the start ended, or the start runs and the copy took nothing.
        EXPECT_EQ(copyOutput.contains("A later start brings the window forward"), !runs) << QString(copyOutput);
        if (runs) {
            copy = std::move(later);
            copyOutput = laterOutput;
        } else {
            EXPECT_EQ(later->exitCode(), 0);
            EXPECT_EQ(QString(laterOutput), "Velmora Parent is already running.\n");
        }
    }
    copy->kill();
    copy->waitForFinished();
}

TEST_F(ProgramTest, AFloodOfConnectionsDoesNotKeepALaterStartOut)
{
    const QString environment = WriteEnvironment();
    // The connections below are this process's files too.
    rlimit own = {};
    getrlimit(RLIMIT_NOFILE, &own);
    const rlim_t ownBefore = own.rlim_cur;
    own.rlim_cur = std::max<rlim_t>(own.rlim_cur, std::min<rlim_t>(own.rlim_max, 4096));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &own), 0);
    const auto restore = qScopeGuard([&] {
        own.rlim_cur = ownBefore;
        setrlimit(RLIMIT_NOFILE, &own);
    });
    ASSERT_GE(own.rlim_cur, 2048u);

    // 1,100 connections held open would take all of a copy's 1,024 files if it served them all. A copy that does run
    // out, and whose server the system then closes, listens again; this build cannot show that, since its sanitizer
    // needs files of its own to check a call, and takes a sound object for a broken one without them.
    ChildProcess copy;
    copy.setChildProcessModifier([] {
        const rlimit limit = {1024, 1024};
        setrlimit(RLIMIT_NOFILE, &limit);
    });
    QByteArray output;
    ASSERT_TRUE(StartRunning(copy, output, {"--environment", environment})) << QString(output);
    const Device::MeetingPoint meetingPoint(Device::PersistentDataPath());
    std::vector<std::unique_ptr<QLocalSocket>> flood;
    for (int count = 0; count < 1100; ++count) {
        auto socket = std::make_unique<QLocalSocket>();
        if (meetingPoint.Connect(*socket, 1000))
            flood.push_back(std::move(socket));
    }
    const auto [status, text] = RunToEnd({"--environment", environment});
    EXPECT_EQ(status, 0) << text.toStdString();
    EXPECT_EQ(text, "Velmora Parent is already running.\n");
    EXPECT_TRUE(WaitForOutput(copy, output, "A later start brings the window forward")) << QString(output);
    // It served a few at a time and turned the rest away, and so never ran out.
    EXPECT_TRUE(output.contains("Turned away later starts beyond")) << QString(output);
    EXPECT_FALSE(output.contains("Later starts cannot reach this copy")) << QString(output);
    copy.kill();
    copy.waitForFinished();
}

TEST_F(ProgramTest, ARequestIsCarriedOutOnlyWholeUnderstoodAndConfirmed)
{
    const QString environment = WriteEnvironment();
    ChildProcess copy;
    QByteArray output;
    ASSERT_TRUE(StartRunning(copy, output, {"--environment", environment})) << QString(output);

    // Straight from a client of the same user, each then closed.
    const Device::MeetingPoint meetingPoint(Device::PersistentDataPath());
    const QByteArray sent[] = {
        "garbage\nmore garbage\n",
        R"({"message": {"linkScreen": "moments_screen"})",
        "{}\nyes\n",
        "[]\n\n",
    };
    for (const QByteArray& bytes : sent) {
        SCOPED_TRACE(bytes.toStdString());
        QLocalSocket client;
        ASSERT_TRUE(meetingPoint.Connect(client, 5000));
        client.write(bytes);
        ASSERT_TRUE(client.waitForBytesWritten(5000));
        client.waitForReadyRead(1000);
        client.abort();
    }

    const QString note(70'000, 'n');
    const QString tooLong(110'000, 't');
    const std::tuple<QString, int, QString> starts[] = {
        {note, 0, "Velmora Parent is already running.\n"},
        {tooLong, 1,
         "velmora-parent: Velmora Parent is already running, but it refuses this start's request: it is longer than "
         "98304 bytes.\n"},
    };
    for (const auto& [text, status, line] : starts) {
        const auto [ended, said]
            = RunToEnd({"--environment", environment, "--message", Format(R"({"note": "{0}"})", text)});
        EXPECT_EQ(ended, status);
        EXPECT_EQ(said, line);
    }
    // The copy takes its requests in order, so once it has carried out the last start's it has seen all before.
    EXPECT_TRUE(WaitForOutput(copy, output, R"("note":")" + note + '"')) << QString(output).left(2000);
    const auto [lastStatus, lastText] = RunToEnd({"--environment", environment});
    EXPECT_EQ(lastStatus, 0);
    EXPECT_TRUE(WaitForOutput(copy, output, "Refused a later start's request: it is longer than 98304 bytes"));
    EXPECT_EQ(QString(output).count("A later start brings the window forward"), 2) << QString(output).left(2000);
    EXPECT_FALSE(output.contains("moments_screen")) << QString(output).left(2000);
    EXPECT_FALSE(output.contains("ttt")) << QString(output).left(2000);
    copy.kill();
    copy.waitForFinished();
}

TEST_F(ProgramTest, AStartFindsTheCopyWhoseDataFolderWasMovedOrDeleted)
{
    const QString environment = WriteEnvironment();
    const QString data = Device::PersistentDataPath();
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"moved", [&] { return QDir().rename(data, data + ".moved"); }},
        {"deleted", [&] { return QDir(data).removeRecursively(); }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        ChildProcess copy;
        QByteArray output;
        ASSERT_TRUE(StartRunning(copy, output, {"--environment", environment})) << QString(output);
        ASSERT_TRUE(leave());
        EXPECT_EQ(ExpectHandOver(copy, output, environment), "Velmora Parent is already running.\n");
        EXPECT_EQ(copy.state(), QProcess::Running);
        copy.kill();
        copy.waitForFinished();
    }
}

TEST_F(ProgramTest, AFullDiskDoesNotStopAStart)
{
    KeepSignIn("parent@example.com");
    const QString environment = WriteEnvironment();
    // The lock of a copy that ended without its quit.
    Files::Write(Device::PersistentDataPath() + "/lock", "4242\n");
    ChildProcess copy;
    {
        // The process inherits the limit, and that its signal is ignored.
        const FileSizeLimit full(0);
        Start(copy, {"--environment", environment});
    }
    // It runs on the sign-in that it kept, and its saves fail as they do on a full disk, each with a line.
    QByteArray output;
    EXPECT_TRUE(WaitForOutput(copy, output, "Signed in parent")) << QString(output);
    EXPECT_TRUE(WaitForOutput(copy, output, "[Preferences] Could not save.")) << QString(output);
    copy.kill();
    copy.waitForFinished();
}

TEST_F(ProgramTest, StartsWholeAfterBeingKilledAtRandomMoments)
{
    KeepSignIn("parent@example.com");
    MarkReleaseNotesSeen();
    MarkStreaksSeen();
    const QString environment = HomePath() + "/environment.json";
    Files::Write(environment, ToJsonText(Backend().EnvironmentSettings()).toUtf8());

    // Replies are what the app writes down, so each run dies shortly after more of them than the last, until home
    // has filled and its pictures are cached.
    std::mt19937 random(1);
    for (const int requests : {1, 3, 5, 8, 11, 20, 30, 40}) {
        Backend().ClearRequests();
        ChildProcess process;
        Start(process, {"--environment", environment});
        ASSERT_TRUE(QTest::qWaitFor([&] { return Backend().Requests().size() >= requests; }, 120'000))
            << QString(process.readAll());
        QTest::qWait(static_cast<int>(random() % 60));
        process.kill();
        process.waitForFinished();
    }
    ExpectKeptFilesWhole();

    ResetAppStatics();
    Launch();
    WaitForHome();
    EXPECT_TRUE(Sees("Attendance streak"));
    EXPECT_TRUE(Preferences::HasKey("ViewedStreaks"));
}

/// As a session, a terminal or a shell deliver them to an app that they start: the test's own runner may have been
/// started to ignore some.
void DeliverQuitSignals()
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, SIG_DFL);
}

/// The sockets left in `folder` and below.
QStringList Sockets(const QString& folder)
{
    QStringList sockets;
    for (QDirIterator entry(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         entry.hasNext();) {
        struct stat status = {};
        if (lstat(QFile::encodeName(entry.next()).constData(), &status) == 0 && S_ISSOCK(status.st_mode))
            sockets << entry.filePath();
    }
    return sockets;
}

TEST_F(ProgramTest, ALogoutCtrlCOrAClosedTerminalEndsTheAppAsItsOwnQuitDoes)
{
    const QString environment = WriteEnvironment();
    const QString preferences = Device::ConfigPath() + "/preferences.json";
    const auto lastVersion = [&] { return ParseJson(Files::Read(preferences))["version_manager.previous_version"]; };
    // A logout sends SIGHUP right after SIGTERM, and an impatient user presses Ctrl+C twice.
    const std::vector<std::vector<int>> cases = {{SIGTERM}, {SIGINT}, {SIGHUP}, {SIGTERM, SIGHUP}, {SIGINT, SIGINT}};
    for (const std::vector<int>& sent : cases) {
        SCOPED_TRACE(testing::PrintToString(sent));
        // An older version ran last. The start notes this one in memory, and with the permission answered and the
        // device's id made, nothing else saves the preferences until the app ends.
        Files::Write(preferences, R"({"device.notification_permission": 0,
                                      "device.unique_identifier": "0123456789abcdef0123456789abcdef",
                                      "version_manager.is_first_run": 0, "version_manager.previous_version": "1.0.0"})");
        ChildProcess app;
        app.setChildProcessModifier(DeliverQuitSignals);
        Start(app, {"--environment", environment});
        QByteArray output;
        ASSERT_TRUE(WaitForOutput(app, output, "[[IsClientCurrent]]")) << QString(output);
        ASSERT_EQ(lastVersion(), "1.0.0");

        for (const int number : sent)
            ASSERT_TRUE(app.Signal(number));
        ASSERT_TRUE(app.waitForFinished(60'000));
        output += app.readAll();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << QString(output);
        EXPECT_EQ(app.exitCode(), 0) << QString(output);
        EXPECT_EQ(lastVersion(), QCoreApplication::applicationVersion());
        EXPECT_THAT(Sockets(HomePath()), testing::IsEmpty());
        Device::SingleCopy next(Device::PersistentDataPath());
        EXPECT_TRUE(next.TryLock());
    }
}

TEST_F(ProgramTest, AWritePastTheFileSizeLimitFailsAsOnAFullDiskAndTheAppGoesOn)
{
    const QString environment = WriteEnvironment();
    ChildProcess app;
    app.setChildProcessModifier([] {
        DeliverQuitSignals();
        rlimit limit = {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    // Qt maps a QML cache file that the limit has cut and reads past its end. The release build compiles its QML
    // ahead of time and writes no such file.
    Start(app, {"--environment", environment}, {{"QML_DISABLE_DISK_CACHE", "1"}});
    QByteArray output;
    ASSERT_TRUE(WaitForOutput(app, output, "[[IsClientCurrent]]")) << QString(output);
    EXPECT_TRUE(WaitForOutput(app, output, "File too large")) << QString(output);
    EXPECT_EQ(app.state(), QProcess::Running);

    ASSERT_TRUE(app.Signal(SIGTERM));
    ASSERT_TRUE(app.waitForFinished(60'000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

constexpr uid_t Nobody = 65534;

/// The address of `name` in the abstract namespace, and its size.
std::pair<sockaddr_un, socklen_t> AbstractAddress(const QByteArray& name)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), name.size());
    return {address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())};
}

/// Makes this process one of another user, or ends it. It only calls the system, as a process between its fork and
/// the start of its program may.
void BecomeAnotherUser()
{
    if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0 || setresuid(Nobody, Nobody, Nobody) != 0)
        _exit(1);
}

/// Starts a process of another user that listens at each of `names` in the abstract namespace, and takes no
/// connection, until it is killed. False when it does not listen at them all.
bool ListenAsAnotherUser(ChildProcess& process, const QByteArrayList& names)
{
    std::vector<std::pair<sockaddr_un, socklen_t>> addresses;
    for (const QByteArray& name : names)
        addresses.push_back(AbstractAddress(name));
    // Between the fork and the start of the program only calls of the system may run.
    process.setChildProcessModifier([addresses] {
        BecomeAnotherUser();
        for (const auto& [address, size] : addresses) {
            const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
            if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), size) != 0
                || listen(listener, 4) != 0)
                _exit(1);
        }
    });
    process.start("sleep", {"600"});
    if (!process.waitForStarted())
        return false;
    for (const QByteArray& name : names) {
        QLocalSocket probe;
        probe.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        probe.connectToServer(QString::fromLatin1(name));
        if (!probe.waitForConnected(5'000) || Device::MeetingPoint::IsThisUser(probe.socketDescriptor()))
            return false;
    }
    return true;
}

TEST_F(ProgramTest, SocketsOfAnotherUserAtTheCopysNamesKeepNoLaterStartFromIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root may start a process of another user";
    const QString environment = WriteEnvironment();
    const QString data = Device::PersistentDataPath();
    ASSERT_TRUE(Files::MakeFolder(data));
    // What another user can know of the names: the one that older versions listened at, made from the user and the
    // folder's path, and those that copies listened at before, which the system lists for anyone.
    const QByteArray older
        = "velmora-parent-" + QByteArray::number(geteuid()) + '-'
          + QCryptographicHash::hash(QFile::encodeName(QFileInfo(data).canonicalFilePath()), QCryptographicHash::Sha256)
                .toHex()
                .left(16);
    QByteArray earlier;
    {
        QLocalServer server;
        ASSERT_TRUE(Device::MeetingPoint(data).Listen(server));
        earlier = server.serverName().toLatin1();
    }
    const QByteArray prefix = earlier.chopped(32);
    ChildProcess before;
    ChildProcess after;
    QByteArrayList taken = {older, prefix + QByteArray(32, '0')};
    if (!taken.contains(earlier))
        taken << earlier;
    ASSERT_TRUE(ListenAsAnotherUser(before, taken));

    ChildProcess copy;
    QByteArray output;
    ASSERT_TRUE(StartRunning(copy, output, {"--environment", environment})) << QString(output);
    ASSERT_TRUE(ListenAsAnotherUser(after, {prefix + QByteArray(32, 'f')}));
    const QString text = ExpectHandOver(copy, output, environment);
    EXPECT_TRUE(text.endsWith("Velmora Parent is already running.\n")) << text;
    // It tells of the other user's sockets that it tried, in one line at most.
    EXPECT_LE(text.count("another user"), 1) << text;
    EXPECT_TRUE(output.contains("A later start brings the window forward")) << QString(output);
    EXPECT_FALSE(output.contains("cannot reach")) << QString(output);
    copy.kill();
    copy.waitForFinished();
}

TEST_F(ProgramTest, ALaterStartReachesTheRunningCopyThroughAnyPathToItsFolderAndOnAnyDisk)
{
    const QString environment = WriteEnvironment();
    const QString data = Device::PersistentDataPath();
    ASSERT_TRUE(Files::MakeFolder(data));
    const QString inDataHome = QDir(HomePath() + "/.local/share").relativeFilePath(data);
    std::vector<QByteArray> mounts;
    const auto unmount = qScopeGuard([&] {
        for (auto target = mounts.rbegin(); target != mounts.rend(); ++target)
            EXPECT_EQ(umount2(target->constData(), MNT_DETACH), 0) << target->constData();
    });
    // Makes `folder` and mounts there; false when this process may not mount.
    const auto mountAt = [&](const QString& folder, const QString& source, const char* type, unsigned long flags,
                             const char* options) {
        const QByteArray target = QFile::encodeName(folder);
        if (!QDir().mkpath(folder)
            || mount(QFile::encodeName(source).constData(), target.constData(), type, flags, options) != 0)
            return false;
        mounts.push_back(target);
        return true;
    };
    const auto fillBlocks = [](const QString& folder) {
        const int file = open(QFile::encodeName(folder + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::array<char, 4096> block = {};
        while (file >= 0 && write(file, block.data(), block.size()) > 0) {}
        close(file);
        return file >= 0;
    };
    const auto fillInodes = [](const QString& folder) {
        for (int made = 0;; ++made) {
            const int file = open(QFile::encodeName(Format("{0}/{1}", folder, made)).constData(),
                                  O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (file < 0)
                return made > 0;
            close(file);
        }
    };
    // Each makes the data folder at `folder`, or another way to it, and says whether the copy starts there too.
    using Make = std::function<std::optional<bool>(const QString& folder)>;
    const std::pair<const char*, Make> cases[] = {
        {"a symbolic link to the folder",
         [&](const QString& folder) -> std::optional<bool> {
             if (!QDir().mkpath(QFileInfo(folder).path()) || !QFile::link(data, folder))
                 return std::nullopt;
             return false;
         }},
        {"a bind mount of the folder",
         [&](const QString& folder) -> std::optional<bool> {
             if (!mountAt(folder, data, nullptr, MS_BIND, nullptr))
                 return std::nullopt;
             return false;
         }},
        {"a read-only disk",
         [&](const QString& folder) -> std::optional<bool> {
             if (!mountAt(folder, "velmora", "tmpfs", MS_RDONLY, "size=64k"))
                 return std::nullopt;
             return true;
         }},
        {"a disk without a free block",
         [&](const QString& folder) -> std::optional<bool> {
             if (!mountAt(folder, "velmora", "tmpfs", 0, "size=64k") || !fillBlocks(folder))
                 return std::nullopt;
             return true;
         }},
        {"a disk without a free inode",
         [&](const QString& folder) -> std::optional<bool> {
             if (!mountAt(folder, "velmora", "tmpfs", 0, "nr_inodes=16") || !fillInodes(folder))
                 return std::nullopt;
             return true;
         }},
    };
    int index = 0;
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const QString home = Format("{0}/view-{1}", HomePath(), index++);
        const std::optional<bool> copyThere = make(home + '/' + inDataHome);
        if (!copyThere && errno == EPERM)
            GTEST_SKIP() << "Only root may mount, as for " << name;
        ASSERT_TRUE(copyThere) << std::strerror(errno);
        const Changes there = {{"XDG_DATA_HOME", home}};
        ChildProcess copy;
        QByteArray output;
        EXPECT_TRUE(StartRunning(copy, output, {"--environment", environment}, *copyThere ? there : Changes()))
            << QString(output);
        const QString text = ExpectHandOver(copy, output, environment, there);
        EXPECT_TRUE(text.endsWith("Velmora Parent is already running.\n")) << text;
        EXPECT_FALSE(output.contains("cannot reach")) << QString(output);
        copy.kill();
        copy.waitForFinished();
    }
}

/// Starts a process of another user that, for `seconds`, connects to what listens at `name` in the abstract namespace
/// over and over, and on each connection hands a push message over as a later start does. It writes a '.' for each
/// connection that it made and a '!' for each request that the listener said that it carried out, and then ends.
void HandOverAsAnotherUser(ChildProcess& process, const QByteArray& name, int seconds)
{
    const auto [address, size] = AbstractAddress(name);
    // Between the fork and the start of the program only calls of the system may run.
    process.setChildProcessModifier([address, size, seconds, parent = getpid()] {
        BecomeAnotherUser();
        // The change of user cleared the watch, and this goes on for seconds before the program starts.
        ChildProcess::DieWith(parent);
        constexpr char request[] = R"({"message": {"linkScreen": "moments_screen"}})"
                                   "\n";
        const auto answered = [](int connection, const char* expected, size_t length) {
            char answer[64];
            return recv(connection, answer, sizeof answer, 0) == ssize_t(length)
                   && std::memcmp(answer, expected, length) == 0;
        };
        timespec now = {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const time_t end = now.tv_sec + seconds;
        while (clock_gettime(CLOCK_MONOTONIC, &now) == 0 && now.tv_sec < end) {
            const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const timeval wait = {5, 0};
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            if (connect(connection, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
                (void)write(STDOUT_FILENO, ".", 1);
                if (send(connection, request, sizeof request - 1, MSG_NOSIGNAL) > 0
                    && answered(connection, "ready\n", 6) && send(connection, "\n", 1, MSG_NOSIGNAL) > 0
                    && answered(connection, "done\n", 5))
                    (void)write(STDOUT_FILENO, "!", 1);
            }
            close(connection);
        }
    });
    process.start("true");
}

TEST_F(ProgramTest, AFloodOfAnotherUsersRequestsIsRefusedInALineOrTwoAndCarriesNothingOut)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root may start a process of another user";
    const QString environment = WriteEnvironment();
    ChildProcess copy;
    QByteArray output;
    ASSERT_TRUE(StartRunning(copy, output, {"--environment", environment})) << QString(output);
    ASSERT_TRUE(WaitForOutput(copy, output, "[[IsClientCurrent]]")) << QString(output);
    // Anyone may list where the copy listens; this asks the socket that reached it.
    QByteArray name;
    {
        QLocalSocket socket;
        ASSERT_TRUE(Device::MeetingPoint(Device::PersistentDataPath()).Connect(socket, 5'000));
        sockaddr_un address = {};
        socklen_t size = sizeof address;
        ASSERT_EQ(
            getpeername(static_cast<int>(socket.socketDescriptor()), reinterpret_cast<sockaddr*>(&address), &size), 0);
        name = QByteArray(address.sun_path + 1, qsizetype(size - offsetof(sockaddr_un, sun_path) - 1));
    }

    output += copy.readAll();
    const qsizetype linesBefore = output.count('\n');
    ChildProcess other;
    other.setProcessChannelMode(QProcess::MergedChannels);
    HandOverAsAnotherUser(other, name, 3);
    QByteArray connections;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            connections += other.readAll();
            return other.state() == QProcess::NotRunning;
        },
        60'000));
    connections += other.readAll();
    EXPECT_EQ(other.exitCode(), 0);
    EXPECT_GE(connections.count('.'), 100);
    EXPECT_EQ(connections.count('!'), 0);
    // Whatever the copy would still write of them has come by the time that it serves this start.
    const QString text = ExpectHandOver(copy, output, environment);
    EXPECT_EQ(text, "Velmora Parent is already running.\n");
    const QString log = output;
    EXPECT_EQ(log.count("A later start brings the window forward"), 1) << log.right(2000);
    EXPECT_EQ(log.count("moments_screen"), 1) << log.right(2000);
    const qsizetype linesOfTheOther
        = log.left(log.indexOf("A later start brings the window forward")).count('\n') - linesBefore;
    EXPECT_EQ(log.count("Refused a later start of another user"), 1) << log.right(2000);
    EXPECT_LE(linesOfTheOther, 2) << log.right(2000);
    copy.kill();
    copy.waitForFinished();
}

TEST_F(ProgramTest, AStartWithClosedStreamsHasThemOnDevNullKeepsItsLockEmptyAndIsHandedOverTo)
{
    // Under X11, where the display check sends the error stream elsewhere for a moment.
    ChildProcess xServer;
    const QString display = StartXServer(xServer, {"-noreset"});
    ASSERT_FALSE(display.isEmpty()) << QString(xServer.readAllStandardError());
    const QString environment = WriteEnvironment();
    const QString data = Device::PersistentDataPath();
    const Device::MeetingPoint meetingPoint(data);
    // As shell lines that detach a program close them.
    const std::vector<std::vector<int>> cases = {{0, 2}, {0, 1, 2}, {1, 2}, {0, 1}, {2}};
    for (const std::vector<int>& closed : cases) {
        SCOPED_TRACE(testing::PrintToString(closed));
        Files::Remove(data + "/lock");
        ChildProcess copy;
        copy.setChildProcessModifier([closed] {
            for (const int stream : closed)
                close(stream);
        });
        Start(copy, {"--environment", environment}, {{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}});
        // What it writes cannot be read here, so it is known to run once it listens for later starts.
        const auto listens = [&] {
            QLocalSocket probe;
            return meetingPoint.Connect(probe, 0);
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return listens() || copy.state() == QProcess::NotRunning; }, 60'000));
        ASSERT_EQ(copy.state(), QProcess::Running) << copy.exitCode();

        // The copy logs the hand-over before it confirms it.
        const auto [status, text]
            = RunToEnd({"--environment", environment, "--message", R"({"linkScreen": "moments_screen"})"});
        EXPECT_EQ(status, 0) << text;
        EXPECT_EQ(text, "Velmora Parent is already running.\n");
        // Those that it was given open are still this test's pipes.
        for (const int stream : {0, 1, 2}) {
            const std::string target
                = std::filesystem::read_symlink(Format("/proc/{0}/fd/{1}", copy.processId(), stream).toStdString());
            const bool wasClosed = std::ranges::count(closed, stream) > 0;
            EXPECT_THAT(target, wasClosed ? testing::Matcher<std::string>("/dev/null") : testing::StartsWith("pipe:"))
                << "stream " << stream;
        }
        const QByteArray lock = Files::Read(data + "/lock");
        EXPECT_TRUE(lock.isEmpty()) << QString(lock.left(500));
        EXPECT_EQ(copy.state(), QProcess::Running);
        copy.kill();
        copy.waitForFinished();
    }
}

/// What an X client sees of the program's windows: their place, and the keys and the close that it sends them.
class XClient {
public:
    explicit XClient(const QString& display)
        : m_connection(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
    }
    ~XClient() { xcb_disconnect(m_connection); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    /// The program's windows that are shown, by the class that Qt gives them.
    std::vector<xcb_window_t> ShownWindows()
    {
        std::vector<xcb_window_t> shown;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
        if (!tree)
            return shown;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index) {
            const xcb_window_t window = children[index];
            const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
                && Text(window, XCB_ATOM_WM_CLASS).startsWith("velmora-parent"))
                shown.push_back(window);
        }
        return shown;
    }

    /// Where the window lies on the screen, in the screen's pixels. Without a window manager its parent is the root.
    QRect Geometry(xcb_window_t window)
    {
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        return geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect();
    }

    /// From now on, gathers the startup messages that clients send to the root window.
    void WatchStartupMessages()
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, Root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    /// The whole startup messages that came since the last call, such as "remove: ID=...".
    QByteArrayList StartupMessages()
    {
        const xcb_atom_t first = Atom("_NET_STARTUP_INFO_BEGIN");
        const xcb_atom_t next = Atom("_NET_STARTUP_INFO");
        QByteArrayList messages;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE
                && (message->type == first || message->type == next)) {
                if (message->type == first)
                    m_piecesSoFar.clear();
                const QByteArray piece(reinterpret_cast<const char*>(message->data.data8), 20);
                const qsizetype end = piece.indexOf('\0');
                m_piecesSoFar += end < 0 ? piece : piece.left(end);
                if (end >= 0)
                    messages << std::exchange(m_piecesSoFar, {});
            }
            std::free(event);
        }
        return messages;
    }

    /// Whether the keys go to the window.
    bool HasKeyboard(xcb_window_t window)
    {
        const Reply<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return focus && focus->focus == window;
    }

    QSize ScreenSize()
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        return {screen->width_in_pixels, screen->height_in_pixels};
    }

    /// Presses and releases the key of `symbol`, as the server would send them to the window that has the keyboard.
    void Key(xcb_window_t window, xcb_keysym_t symbol)
    {
        const xcb_keycode_t code = KeyCode(symbol);
        for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t event = {};
            event.response_type = type;
            event.detail = code;
            event.root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
            event.event = window;
            event.same_screen = 1;
            xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        }
        xcb_flush(m_connection);
    }

    /// Asks the window to close, as a window manager's close button does.
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Atom("WM_PROTOCOLS");
        event.data.data32[0] = Atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

private:
    /// A reply of the server, which the client frees.
    template <class T>
    struct Reply : std::unique_ptr<T, decltype(&std::free)> {
        explicit Reply(T* reply)
            : std::unique_ptr<T, decltype(&std::free)>(reply, &std::free)
        {
        }
    };

    QByteArray Text(xcb_window_t window, xcb_atom_t property)
    {
        const auto cookie = xcb_get_property(m_connection, 0, window, property, XCB_ATOM_STRING, 0, 256);
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
        if (!reply)
            return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                xcb_get_property_value_length(reply.get())};
    }

    xcb_atom_t Atom(const char* name)
    {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : XCB_ATOM_NONE;
    }

    xcb_keycode_t KeyCode(xcb_keysym_t symbol)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        const uint8_t count = setup->max_keycode - setup->min_keycode + 1;
        const Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr));
        if (!mapping)
            return 0;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        for (int index = 0; index < xcb_get_keyboard_mapping_keysyms_length(mapping.get()); ++index) {
            if (symbols[index] == symbol)
                return xcb_keycode_t(setup->min_keycode + index / mapping->keysyms_per_keycode);
        }
        return 0;
    }

    xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

    xcb_connection_t* m_connection;
    QByteArray m_piecesSoFar;
};

constexpr xcb_keysym_t EscapeKey = 0xff1b;
constexpr xcb_keysym_t ReturnKey = 0xff0d;

/// The one window that the program shows on `x`, once it shows one within a minute while it runs; else none.
std::optional<xcb_window_t> AwaitWindow(XClient& x, const ChildProcess& process)
{
    std::vector<xcb_window_t> shown;
    const bool ended = !QTest::qWaitFor(
        [&] {
            shown = x.ShownWindows();
            return !shown.empty() || process.state() == QProcess::NotRunning;
        },
        60'000);
    if (ended || shown.size() != 1)
        return std::nullopt;
    return shown.front();
}

/// Starts the app with `options` on an X server of one screen of `size`, at `scale`: where its window lies once it
/// shows one. None when it shows none.
std::optional<WindowOnScreen> ProgramTest::ShowWindow(const QString& size, const QString& scale,
                                                      const QStringList& options)
{
    ChildProcess server;
    const QString display = StartXServer(server, {"-screen", "0", size + "x24"});
    EXPECT_FALSE(display.isEmpty()) << QString(server.readAllStandardError());
    XClient x(display);
    ChildProcess copy;
    QByteArray output;
    // The display's driver is unloaded before the leak check, which then finds what it left.
    EXPECT_TRUE(StartRunning(copy, output, QStringList{"--environment", WriteEnvironment()} + options,
                             {{"DISPLAY", display},
                              {"QT_QPA_PLATFORM", "xcb"},
                              {"QT_SCALE_FACTOR", scale},
                              {"LSAN_OPTIONS", "detect_leaks=0"}}))
        << QString(output);
    const std::optional<xcb_window_t> window = AwaitWindow(x, copy);
    EXPECT_TRUE(window) << QString(output);
    std::optional<WindowOnScreen> shown;
    if (window)
        shown = WindowOnScreen{x.Geometry(*window), QRect(QPoint(), x.ScreenSize())};
    copy.kill();
    copy.waitForFinished();
    return shown;
}

TEST_F(ProgramTest, TheFirstWindowFitsTheFreeAreaOfItsScreen)
{
    // Without a window manager the free area is the whole screen, and the window opens at its centre.
    const std::tuple<const char*, const char*, QRect> cases[] = {
        {"1920x1080", "1", {765, 118, 390, 844}}, {"1366x768", "1", {488, 0, 390, 768}},
        {"1366x768", "2", {292, 0, 780, 768}},    {"2560x1600", "2", {890, 0, 780, 1600}},
        {"300x280", "1", {0, 0, 300, 280}},
    };
    for (const auto& [screen, scale, expected] : cases) {
        SCOPED_TRACE(testing::Message() << screen << " at scale " << scale);
        const std::optional<WindowOnScreen> shown = ShowWindow(screen, scale, {});
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->window, expected);
        EXPECT_TRUE(shown->screen.contains(shown->window));
    }
}

TEST_F(ProgramTest, QtsWindowGeometryOptionHasTheLastWord)
{
    const std::optional<WindowOnScreen> shown = ShowWindow("1366x768", "1", {"-qwindowgeometry", "400x700+10+20"});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, QRect(10, 20, 400, 700));
}

TEST_F(ProgramTest, AStartFromALauncherThatCannotGoOnSaysWhyInAWindowAndEndsOnceItIsClosed)
{
    const QString malformed = HomePath() + "/malformed.json";
    Files::Write(malformed, "{");
    const QString environment = WriteEnvironment();
    // A file where the data folder's parent should be: the folder cannot be made.
    const QString blocked = HomePath() + "/blocked";
    Files::Write(blocked, "");
    const QString missingLine
        = "Cannot use the environment file " + Device::ConfigPath() + "/environment.json: there is no such file";
    ChildProcess server;
    const QString display = StartXServer(server, {"-screen", "0", "1366x768x24"});
    ASSERT_FALSE(display.isEmpty()) << QString(server.readAllStandardError());
    XClient x(display);

    enum class Closing { Escape, Return, WindowManager, None };
    struct Case {
        const char* name;
        QStringList arguments;
        Changes changes;
        QString line;
        Closing closing;
        // Written on a line of its own after `line`.
        QString why = {};
    };
    const Case cases[] = {
        {"no environment file, from X", {}, {{"DESKTOP_STARTUP_ID", "launcher-1_TIME0"}}, missingLine, Closing::Escape},
        {"no environment file, from Wayland", {}, {{"XDG_ACTIVATION_TOKEN", "token-1"}}, missingLine, Closing::Return},
        {"a malformed one",
         {"--environment", malformed},
         {{"DESKTOP_STARTUP_ID", "launcher-2_TIME0"}},
         "Cannot use the environment file " + malformed,
         Closing::WindowManager},
        {"a data folder that cannot be made",
         {"--environment", environment},
         {{"DESKTOP_STARTUP_ID", "launcher-3_TIME0"}, {"XDG_DATA_HOME", blocked}},
         "Cannot lock the data folder " + blocked + "/velmora-parent: it cannot be made",
         Closing::Escape},
        {"no environment file, from a terminal", {}, {}, missingLine, Closing::None},
        {"no environment file, from a launcher without a display",
         {},
         {{"DESKTOP_STARTUP_ID", "launcher-4_TIME0"}, {"DISPLAY", std::nullopt}},
         missingLine,
         Closing::None,
         "Nor can a window say so: No display could be opened: DISPLAY is not set"},
        {"a data folder that cannot be made, from a terminal",
         {"--environment", environment},
         {{"XDG_DATA_HOME", blocked}},
         "Cannot lock the data folder " + blocked + "/velmora-parent: it cannot be made",
         Closing::None},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Changes changes = test.changes;
        changes.insert({{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"LSAN_OPTIONS", "detect_leaks=0"}});
        ChildProcess start;
        Start(start, test.arguments, changes);
        QByteArray output;
        if (test.closing == Closing::None) {
            // It ends by itself, as it did before there was a window: one would wait to be closed.
            ASSERT_TRUE(start.waitForFinished(60'000));
        } else {
            const std::optional<xcb_window_t> window = AwaitWindow(x, start);
            ASSERT_TRUE(window) << QString(start.readAll());
            EXPECT_TRUE(QRect(QPoint(), x.ScreenSize()).contains(x.Geometry(*window)));
            // It stays until it is closed, and takes the keyboard as it opens.
            EXPECT_FALSE(start.waitForFinished(500));
            EXPECT_TRUE(QTest::qWaitFor([&] { return x.HasKeyboard(*window); }, 10'000));
            if (test.closing == Closing::WindowManager)
                x.Close(*window);
            else
                x.Key(*window, test.closing == Closing::Escape ? EscapeKey : ReturnKey);
            EXPECT_TRUE(start.waitForFinished(60'000));
        }
        output += start.readAll();
        EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(start.exitCode(), 1);
        // The line comes first, before anything that the window's start logs.
        EXPECT_TRUE(QString(output).section('\n', 0, 0).startsWith("velmora-parent: " + test.line)) << QString(output);
        if (test.closing == Closing::None)
            EXPECT_EQ(output.count('\n'), test.why.isEmpty() ? 1 : 2) << QString(output);
        EXPECT_TRUE(output.contains(test.why.toUtf8())) << QString(output);
    }
}

TEST_F(ProgramTest, EachStartFromALauncherCompletesItsNotificationOnceAndThatOfAHandOverToo)
{
    const QString environment = WriteEnvironment();
    ChildProcess server;
    const QString display = StartXServer(server, {"-screen", "0", "1366x768x24"});
    ASSERT_FALSE(display.isEmpty()) << QString(server.readAllStandardError());
    XClient x(display);
    x.WatchStartupMessages();
    const Changes onX = {{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"LSAN_OPTIONS", "detect_leaks=0"}};
    const auto launched = [&](const QString& id) {
        Changes changes = onX;
        changes["DESKTOP_STARTUP_ID"] = id;
        return changes;
    };
    QByteArrayList messages;
    const auto awaitMessages = [&](qsizetype count) {
        return QTest::qWaitFor(
            [&] {
                messages += x.StartupMessages();
                return messages.size() >= count;
            },
            60'000);
    };

    ChildProcess copy;
    QByteArray output;
    ASSERT_TRUE(StartRunning(copy, output, {"--environment", environment}, launched("copy-1_TIME1")))
        << QString(output);
    ASSERT_TRUE(AwaitWindow(x, copy));
    EXPECT_TRUE(awaitMessages(1));
    // The later start's id holds what the format quotes.
    const auto [status, text] = RunToEnd({"--environment", environment}, launched(R"(later "2"_TIME2)"));
    EXPECT_EQ(status, 0) << text;
    EXPECT_TRUE(WaitForOutput(copy, output, "A later start brings the window forward")) << QString(output);
    EXPECT_TRUE(awaitMessages(2));
    // A start from a terminal hands nothing to complete. Each later start ends once the copy has carried its request
    // out, and so has sent what it sends for it.
    EXPECT_EQ(RunToEnd({"--environment", environment}, onX).first, 0);
    QTest::qWait(500);
    messages += x.StartupMessages();
    EXPECT_EQ(messages, (QByteArrayList{"remove: ID=copy-1_TIME1", R"(remove: ID="later \"2\"_TIME2")"}));
    copy.kill();
    copy.waitForFinished();
}

} // namespace
} // namespace Velmora::Testing
