#include "Platform/Device/StandardStreams.h"

#include <gmock/gmock.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Velmora::Testing {
namespace {

/// The number that the next file of this process would get.
int LowestFreeDescriptor()
{
    const int descriptor = open("/", O_PATH | O_CLOEXEC);
    close(descriptor);
    return descriptor;
}

/// While it lives, the process may open only `spare` more files: those below its limit are taken but for them.
class DescriptorLimit {
public:
    explicit DescriptorLimit(int spare)
    {
        getrlimit(RLIMIT_NOFILE, &m_limit);
        const rlimit limit = {static_cast<rlim_t>(LowestFreeDescriptor() + spare), m_limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_limit); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    rlimit m_limit = {};
};

/// Gives the test program its standard input and error back after a test that changed them, also one that failed.
class DeviceStandardStreams : public testing::Test {
protected:
    void PutStreamsBack() const
    {
        dup2(m_input, STDIN_FILENO);
        dup2(m_error, STDERR_FILENO);
    }

    void TearDown() override
    {
        PutStreamsBack();
        close(m_input);
        close(m_error);
    }

private:
    int m_input = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    int m_error = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
};

TEST_F(DeviceStandardStreams, AClosedStreamThatCannotBeOpenedOnDevNullStopsTheStartWithALine)
{
    std::exception_ptr failure;
    bool isStillClosed = false;
    close(STDIN_FILENO);
    {
        const DescriptorLimit none(0);
        try {
            Device::OpenClosedStandardStreams();
        } catch (...) {
            failure = std::current_exception();
        }
        isStillClosed = fcntl(STDIN_FILENO, F_GETFD) < 0;
    }
    PutStreamsBack();

    EXPECT_TRUE(isStillClosed);
    ASSERT_TRUE(failure);
    EXPECT_THAT([&] { std::rethrow_exception(failure); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("Cannot open /dev/null for the closed standard input: Too many open files")));
}

} // namespace
} // namespace Velmora::Testing
