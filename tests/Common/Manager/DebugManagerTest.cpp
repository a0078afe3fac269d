/*
 * Checks the text of the error report, which log lines enter it, and the mail link that carries
 * it. Lines are logged after a debug manager has been shown, and the report body is then built
 * from the tail it has collected. The tests look for entries by their exact text, so the layout of
 * kind, message and stack trace is part of what they fix.
 */
#include "Common/Manager/DebugManager.h"

#include "Support/AppTest.h"

#include <QLoggingCategory>
#include <QUrlQuery>

#include <thread>

namespace Velmora::Testing {
namespace {

using Common::Manager::DebugManager;
using DebugManagerTest = AppTest;

TEST_F(DebugManagerTest, TheReportHoldsTheNewestLinesThatFit)
{
    auto* debug = Show<DebugManager>("DebugManager {}");
    for (int line = 1; line <= 25; ++line)
        Log::Info(Format("line {0}.", line));
    const QString body = debug->CreateErrorReportBody(std::nullopt);
    EXPECT_TRUE(
        body.startsWith("\n\nError message:\nNo error message given.\n\nLogs:\n(Log) line 25.\nStack trace:\n\n"));
    EXPECT_TRUE(body.endsWith("line 6.\nStack trace:\n"));

    // The newest line alone is too long, and no older, shorter line is put in its place: the list
    // stays empty.
    Log::Error(QString(5000, 'x'));
    EXPECT_TRUE(debug->CreateErrorReportBody("Broken").endsWith("Broken\n\nLogs:"));
}

TEST_F(DebugManagerTest, EveryLineOfTheMainThreadJoinsTheTailWithItsKind)
{
    for (const char* line : {"a warning of Qt's own", "from QML", "from a worker"})
        AllowWarning(line);
    Log::InstallMessageHandler();
    // A second call must not pass each message to the log twice, or to itself.
    Log::InstallMessageHandler();
    auto* debug = Show<DebugManager>("DebugManager {}");
    const QLoggingCategory qt("qt.sample");
    qCInfo(qt, "a line of Qt's own");
    qCWarning(qt, "a warning of Qt's own");
    Show<QObject>("QtObject { Component.onCompleted: console.warn('from QML') }");
    // Joined before the body is built, so the worker's message has surely been written and its
    // absence below is due to its thread, not to timing.
    std::thread([] { qWarning("from a worker"); }).join();
    Log::Error("an error of the app");

    const QString body = debug->CreateErrorReportBody(std::nullopt);
    // Gives nothing when the entry is missing, and an empty string when it has no trace. The 14 is
    // the length of "\nStack trace:\n", and the text is cut at the next "\n(", where another entry
    // begins.
    const auto traceOf = [&](const QString& entry) {
        const qsizetype at = body.indexOf(entry + "\nStack trace:\n");
        return at < 0 ? std::optional<QString>() : body.mid(at + entry.size() + 14).section("\n(", 0, 0);
    };
    // A line tells where it was written, when Qt knows; only a warning or worse brings its stack.
    EXPECT_FALSE(traceOf("(Log) a line of Qt's own").value_or("\n").contains('\n'));
    EXPECT_TRUE(traceOf("(Warning) a warning of Qt's own"));
    EXPECT_TRUE(traceOf("(Warning) from QML").value_or("").startsWith("expression for onCompleted ("));
    EXPECT_TRUE(traceOf("(Error) an error of the app"));
    EXPECT_EQ(body.count("an error of the app"), 1);
    EXPECT_FALSE(body.contains("from a worker"));
#if __has_include(<execinfo.h>)
    EXPECT_TRUE(traceOf("(Warning) a warning of Qt's own")->contains('\n'));
    EXPECT_FALSE(traceOf("(Error) an error of the app")->isEmpty());
#endif
}

TEST_F(DebugManagerTest, TheReportIsMailedUnderTheAppsName)
{
    Launch();
    DebugManager::Instance()->SendErrorReport("Broken");
    // This manager has no properties set, so its subject says "Velmora App" where the launched
    // app's own says "Velmora Parent".
    Show<DebugManager>("DebugManager {}")->SendErrorReport("Broken");

    ASSERT_EQ(host.openedLinks.size(), 2);
    EXPECT_EQ(QUrlQuery(QUrl(host.openedLinks[0])).queryItemValue("subject"), "Velmora Parent Error Report");
    EXPECT_EQ(QUrlQuery(QUrl(host.openedLinks[1])).queryItemValue("subject"), "Velmora App Error Report");
}

} // namespace
} // namespace Velmora::Testing
