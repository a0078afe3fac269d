#include "Common/Manager/DebugManager.h"

#include "Support/AppTest.h"

#include <QUrlQuery>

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

    Log::Error(QString(5000, 'x'));
    EXPECT_TRUE(debug->CreateErrorReportBody("Broken").endsWith("Broken\n\nLogs:"));
}

TEST_F(DebugManagerTest, TheReportIsMailedUnderTheAppsName)
{
    Launch();
    DebugManager::Instance()->SendErrorReport("Broken");
    Show<DebugManager>("DebugManager {}")->SendErrorReport("Broken");

    ASSERT_EQ(host.openedLinks.size(), 2);
    EXPECT_EQ(QUrlQuery(QUrl(host.openedLinks[0])).queryItemValue("subject"), "Velmora Parent Error Report");
    EXPECT_EQ(QUrlQuery(QUrl(host.openedLinks[1])).queryItemValue("subject"), "Velmora App Error Report");
}

} // namespace
} // namespace Velmora::Testing
