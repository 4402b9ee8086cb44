#include "platform/device/Process.h"
#include "tests/support/SceneTest.h"

#include <malloc.h>

#include <cstdlib>

namespace casino {

namespace {

class LargeBlocksTest : public SceneTest {};

/// What is mapped on its own, apart from the heap.
int64_t mappedBytes()
{
    return static_cast<int64_t>(mallinfo2().hblkhd);
}

// A picture's pixels freed go back to the system, however many pictures came and went before: otherwise they stay in
// the heap, and a scene's art lies there after the scene has gone.
TEST_F(LargeBlocksTest, APicturesPixelsAreMappedOnTheirOwnAfterManyHaveComeAndGone)
{
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    constexpr size_t pictureBytes = 4 << 20;
    for (int picture = 0; picture < 8; ++picture) {
        const int64_t before = mappedBytes();
        void* pixels = std::malloc(pictureBytes);
        ASSERT_NE(pixels, nullptr);
        EXPECT_GE(mappedBytes() - before, static_cast<int64_t>(pictureBytes)) << "picture " << picture;
        std::free(pixels);
        EXPECT_EQ(mappedBytes(), before) << "picture " << picture;
    }
}

} // namespace

} // namespace casino
