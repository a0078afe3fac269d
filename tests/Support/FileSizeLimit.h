#pragma once

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace Velmora::Testing {

/// While it lives, no file of the process may grow beyond `bytes`: a write that would go further stores what fits
/// and then fails, as one on a full disk does. The signal that the system sends for such a write is ignored
/// meanwhile. Both are as before once it is gone, also when the test fails on the way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        EXPECT_EQ(sigaction(SIGXFSZ, &ignore, &m_handler), 0);
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_limit), 0);
        rlimit limit = m_limit;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }

    ~FileSizeLimit()
    {
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &m_limit), 0);
        EXPECT_EQ(sigaction(SIGXFSZ, &m_handler, nullptr), 0);
    }

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_limit = {};
    struct sigaction m_handler = {};
};

} // namespace Velmora::Testing
