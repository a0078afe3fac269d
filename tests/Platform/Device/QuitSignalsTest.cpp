/*
 * Raises real signals in the test process and checks that the first one leads to a single quit
 * from the event loop, and that the signal actions are put back when QuitSignals ends. A
 * QuitSignals must live before SIGTERM is raised, since the default action would end the process.
 */
#include "Platform/Device/QuitSignals.h"

#include "Support/TestBase.h"

#include <csignal>

namespace Velmora::Testing {
namespace {

using DeviceQuitSignals = TestBase;

/// What the process does now on `number`.
void (*Action(int number))(int)
{
    // With no new action given, sigaction just reports the present one.
    struct sigaction current = {};
    sigaction(number, nullptr, &current);
    return current.sa_handler;
}

TEST_F(DeviceQuitSignals, TheFirstQuitsOnceFromTheEventLoopAlsoWhenItCameEarly)
{
    int quits = 0;
    Device::QuitSignals quitSignals;
    EXPECT_FALSE(quitSignals.Arrived());
    // It comes before there is anything to quit, as during the start.
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(quitSignals.Arrived());

    QObject context;
    // The signal came before this call, yet the callback waits for the event loop and does not run
    // inside OnArrival.
    quitSignals.OnArrival(&context, [&] { ++quits; });
    EXPECT_EQ(quits, 0);
    ProcessEvents();
    EXPECT_EQ(quits, 1);

    ASSERT_EQ(raise(SIGHUP), 0);
    ASSERT_EQ(raise(SIGINT), 0);
    ProcessEvents();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Logged("SIGHUP comes while the app quits already"));
}

TEST_F(DeviceQuitSignals, OneThatTheStarterIgnoresStaysIgnoredAndAllAreAsBeforeAfterwards)
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction hangUp = {};
    // Keeps the former action for the last line, as actions belong to the whole process and would
    // reach later tests.
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &hangUp), 0);
    const auto terminate = Action(SIGTERM);
    {
        Device::QuitSignals quitSignals;
        EXPECT_NE(Action(SIGTERM), terminate);
        EXPECT_EQ(Action(SIGHUP), SIG_IGN);
        ASSERT_EQ(raise(SIGHUP), 0);
        EXPECT_FALSE(quitSignals.Arrived());
    }
    EXPECT_EQ(Action(SIGTERM), terminate);
    EXPECT_EQ(Action(SIGHUP), SIG_IGN);
    sigaction(SIGHUP, &hangUp, nullptr);
}

} // namespace
} // namespace Velmora::Testing
