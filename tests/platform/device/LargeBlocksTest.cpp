#include "platform/device/Device.h"
#include "platform/device/Process.h"
#include "tests/support/SceneTest.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <memory>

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

// Blocks below the mapping threshold lie in the heap between those that stay, and freeing them leaves pages that the
// allocator keeps: a machine's bonus games leave several MiB so between the scene changes that hand memory back.
TEST_F(LargeBlocksTest, SeveralMiBFreedGoBackToTheSystemAtTheNextLookWithoutACleanUp)
{
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    constexpr int blocks = 256;
    constexpr size_t blockBytes = 32 << 10;
    Device::releaseFreeMemory();
    List<std::unique_ptr<char[]>> freed;
    List<std::unique_ptr<char[]>> staying;
    for (int block = 0; block < blocks; ++block) {
        freed.push_back(std::make_unique<char[]>(blockBytes));
        std::memset(freed.back().get(), 1, blockBytes);
        // As large, so that no block freed earlier takes it and each freed block lies between two that stay.
        staying.push_back(std::make_unique<char[]>(blockBytes));
    }
    EXPECT_FALSE(Device::releaseFreeMemoryIfMuchWasFreed()) << "nothing was freed";

    // A sixteenth, half a MiB, is not worth the walk over the heap.
    freed.erase(freed.begin(), freed.begin() + blocks / 16);
    EXPECT_FALSE(Device::releaseFreeMemoryIfMuchWasFreed());

    const auto before = static_cast<double>(Process::residentBytes());
    freed.clear();
    EXPECT_TRUE(Device::releaseFreeMemoryIfMuchWasFreed());
    EXPECT_GT((before - static_cast<double>(Process::residentBytes())) / (1 << 20), 4);
    EXPECT_FALSE(Device::releaseFreeMemoryIfMuchWasFreed()) << "what was handed back counts no more";
}

} // namespace

} // namespace casino
