#include "Common/Manager/CacheManager.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"
#include "Support/AppTest.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QStringDecoder>
#include <QTest>

#include <random>

#include <sys/stat.h>

namespace Velmora::Testing {
namespace {

/// Runs the real program, as a process of its own, in the test's home.
class ProgramTest : public AppTest {
protected:
    void Start(QProcess& process, const QStringList& arguments)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        // Keeps the program away from the desktop's keychain.
        variables.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        process.setProcessEnvironment(variables);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationDirPath() + "/velmora-parent", arguments);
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
    const std::tuple<QStringList, int, QString> cases[] = {
        {{"--version"}, 0, "velmora-parent " + QCoreApplication::applicationVersion()},
        {{"--environment", HomePath() + "/missing.json"}, 1, "missing.json"},
        {{"--environment", malformed}, 1, "malformed.json"},
        {{"--environment", bare}, 1, R"(bare.json: "firebase.apiKey" is missing)"},
        {{"--environment", pipe}, 1, "pipe.json: it is not a regular file"},
    };
    for (const auto& [arguments, status, text] : cases) {
        QProcess process;
        Start(process, arguments);
        ASSERT_TRUE(process.waitForFinished());
        const QString output = process.readAll();
        EXPECT_EQ(process.exitCode(), status);
        EXPECT_TRUE(output.contains(text) && output.count('\n') == 1) << output;
    }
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
        QProcess process;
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

} // namespace
} // namespace Velmora::Testing
