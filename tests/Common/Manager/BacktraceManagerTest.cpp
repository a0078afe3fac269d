/*
 * Checks that crash reports reach the backend with the attributes set last, and that the manager
 * looks for its client when a report is sent. Both tests send through the manager, run one frame
 * and then read the recorded "crashReports" requests.
 */
#include "Common/Manager/BacktraceManager.h"

#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using Common::Manager::BacktraceManager;
using BacktraceManagerTest = AppTest;

TEST_F(BacktraceManagerTest, TheAppsReportsCarryTheLatestAttributes)
{
    Launch();
    BacktraceManager::Instance()->SetAttributes({{"probe", "first"}, {"other", "kept"}});
    BacktraceManager::Instance()->SetAttribute("probe", "second");
    BacktraceManager::Instance()->SendReport("Failure");
    Frame();

    const auto reports = Backend().Requests("crashReports");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].arguments["attributes"]["probe"], Value("second"));
    EXPECT_EQ(reports[0].arguments["attributes"]["other"], Value("kept"));
}

TEST_F(BacktraceManagerTest, AClientThatComesLateIsFoundByTheNextReport)
{
    Backend();
    auto* manager = Show<BacktraceManager>("BacktraceManager {}");
    // No client exists yet, so this report is lost and not kept for later: the single request
    // counted below must be "Sent".
    manager->SendReport("Dropped");
    Show<QObject>("CrashReportClient { objectName: 'Backtrace' }");
    manager->SendReport("Sent");
    Frame();

    const auto reports = Backend().Requests("crashReports");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].arguments["attributes"]["error.message"], Value("Sent"));
}

} // namespace
} // namespace Velmora::Testing
