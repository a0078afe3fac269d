#include "Platform/Device/StandardStreams.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

/// What `descriptor` has open, or nothing when it is closed.
std::optional<ino_t> OpenFile(int descriptor)
{
    struct stat status = {};
    if (fstat(descriptor, &status) != 0)
        return std::nullopt;
    return status.st_ino;
}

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

TEST_F(DeviceStandardStreams, StandardErrorIsPutBackWhateverTheCaptureLacks)
{
    constexpr char refusal[] = "the server refused\n";
    // Stands in for the stream, to show what reaches it.
    const int stream = memfd_create("stream", MFD_CLOEXEC);
    ASSERT_GE(stream, 0);
    const auto written = [&] {
        char bytes[64] = {};
        return std::string(bytes, std::max<ssize_t>(pread(stream, bytes, sizeof bytes, 0), 0));
    };

    struct Case {
        const char* name;
        std::optional<int> spareDescriptors;
        bool isClosed;
        std::optional<QByteArray> captured;
    };
    const Case cases[] = {
        {"descriptors to spare", std::nullopt, false, QByteArray(refusal)},
        {"no descriptor to spare", 0, false, std::nullopt},
        {"a descriptor for a copy of the stream alone", 1, false, std::nullopt},
        // As in a program that was started with both closed: the stream cannot be copied, and a memory file would
        // take the number of standard input.
        {"the stream closed, and standard input too", std::nullopt, true, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(ftruncate(stream, 0) == 0 && lseek(stream, 0, SEEK_SET) == 0);
        ASSERT_EQ(dup2(stream, STDERR_FILENO), STDERR_FILENO);
        const int lowestFree = LowestFreeDescriptor();
        std::optional<QByteArray> captured;
        {
            std::optional<DescriptorLimit> limit;
            if (test.spareDescriptors)
                limit.emplace(*test.spareDescriptors);
            if (test.isClosed) {
                close(STDIN_FILENO);
                close(STDERR_FILENO);
            }
            captured = Device::CaptureStandardError([&] { (void)write(STDERR_FILENO, refusal, sizeof refusal - 1); });
        }
        const std::optional<ino_t> after = OpenFile(STDERR_FILENO);
        PutStreamsBack();

        EXPECT_EQ(captured, test.captured);
        EXPECT_EQ(after, test.isClosed ? std::nullopt : OpenFile(stream));
        if (!test.isClosed)
            EXPECT_EQ(written(), test.captured ? "" : refusal);
        EXPECT_EQ(LowestFreeDescriptor(), lowestFree);
    }
    close(stream);
}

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
