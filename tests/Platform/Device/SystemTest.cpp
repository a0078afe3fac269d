#include "Platform/Device/System.h"

#include <QByteArray>

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Velmora::Testing {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_OWN_ALLOCATOR 1
#endif
#endif

/// The number of blocks that are mapped on their own.
int SeparateBlocks()
{
#ifdef __GLIBC__
    return static_cast<int>(mallinfo2().hblks);
#else
    return 0;
#endif
}

TEST(DeviceMemory, LargeBlocksStayOutOfTheHeapAfterALargerOneIsFreed)
{
#if defined(VELMORA_OWN_ALLOCATOR) || !defined(__GLIBC__)
    GTEST_SKIP() << "Only the C library's allocator keeps large blocks apart";
#endif
    // The test program has prepared its process as the app does. A freed block of 8 MB would otherwise raise the
    // bound to 8 MB, and the picture-sized block after it would come from the heap.
    QByteArray(8 << 20, 'a').clear();
    const int before = SeparateBlocks();
    const QByteArray picture(Device::LargeBlockBytes * 8, 'b');
    EXPECT_EQ(SeparateBlocks(), before + 1);
}

} // namespace
} // namespace Velmora::Testing
