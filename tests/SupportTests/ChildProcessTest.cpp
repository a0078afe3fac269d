#include "Support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <tuple>

namespace Velmora::Testing {
namespace {

/// Whether the process `id` is gone, also as a zombie that nobody reaps.
bool IsGone(pid_t id)
{
    return ::kill(id, 0) != 0 && errno == ESRCH;
}

TEST(ChildProcess, WhatAGroupLeaderLeavesBehindEndsWithItAndIsReaped)
{
    // A shell that starts a program in the background, and either ends at once or waits for it.
    const std::tuple<const char*, const char*, bool> leaders[] = {
        {"ended before", "sleep 60 & echo $!", true},
        {"still running", "sleep 60 & echo $!; wait", false},
    };
    for (const auto& [name, script, endsFirst] : leaders) {
        SCOPED_TRACE(name);
        pid_t left = 0;
        {
            ChildProcess leader;
            leader.LeadGroup();
            leader.start("sh", {"-c", script});
            ASSERT_TRUE(leader.waitForReadyRead(30'000));
            left = leader.readLine().trimmed().toInt();
            ASSERT_GT(left, 0);
            EXPECT_FALSE(IsGone(left));
            if (endsFirst)
                ASSERT_TRUE(leader.waitForFinished(30'000));
        }
        EXPECT_TRUE(IsGone(left));
    }
}

} // namespace
} // namespace Velmora::Testing
