#include "platform/device/Device.h"
#include "platform/device/Process.h"
#include "tests/support/SceneTest.h"

#include <malloc.h>

#include <algorithm>
#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace casino {

namespace {

class LargeBlocksTest : public SceneTest {};

/// What is mapped on its own, apart from the heap.
int64_t mappedBytes()
{
    return static_cast<int64_t>(mallinfo2().hblkhd);
}

/// The allocator's report of itself, as text.
std::string mallocReport()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    std::string copy(text, size);
    std::free(text);
    return copy;
}

/// The largest block that the main heap could hand out without asking the system: its top, or the largest bin of
/// free chunks that holds any, by the bin's upper bound.
size_t largestFreeChunk()
{
    size_t largest = mallinfo2().keepcost;
    const std::string report = mallocReport();
    const size_t end = report.find("</heap>");
    for (size_t at = report.find("<size from="); at < end; at = report.find("<size from=", at + 1)) {
        const size_t to = report.find("to=\"", at);
        const size_t count = report.find("count=\"", at);
        if (to == std::string::npos || count == std::string::npos || std::atoll(report.c_str() + count + 7) == 0)
            continue;
        largest = std::max(largest, static_cast<size_t>(std::atoll(report.c_str() + to + 4)));
    }
    return largest;
}

// A picture's pixels freed go back to the system, however many pictures came and went before: otherwise they stay in
// the heap, and a scene's art lies there after the scene has gone.
TEST_F(LargeBlocksTest, APicturesPixelsAreMappedOnTheirOwnAfterManyHaveComeAndGone)
{
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    // A block that fits in a chunk that the heap holds free is cut from it whatever the threshold, and a process that
    // has run other tests or scenes may hold large ones: the picture is larger, so that only the threshold decides.
    size_t pictureBytes = 4 << 20;
    while (pictureBytes <= largestFreeChunk())
        pictureBytes *= 2;
    for (int picture = 0; picture < 8; ++picture) {
        const int64_t before = mappedBytes();
        void* pixels = std::malloc(pictureBytes);
        ASSERT_NE(pixels, nullptr);
        EXPECT_GE(mappedBytes() - before, static_cast<int64_t>(pictureBytes)) << "picture " << picture;
        std::free(pixels);
        EXPECT_EQ(mappedBytes(), before) << "picture " << picture;
    }
}

/// The allocator's arenas, as it lists them.
int arenas()
{
    const std::string report = mallocReport();
    int count = 0;
    for (size_t at = report.find("<heap nr="); at != std::string::npos; at = report.find("<heap nr=", at + 1))
        ++count;
    return count;
}

// Helper threads that allocate at the same time share an arena rather than each making one of its own, which keeps
// what it has freed.
TEST_F(LargeBlocksTest, HelperThreadsAllocatingTogetherMakeNoArenasOfTheirOwn)
{
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    Device::shareFewArenasAmongThreads();
    const int before = arenas();
    constexpr int helpers = 8;
    std::barrier together(helpers);
    List<std::thread> threads;
    for (int helper = 0; helper < helpers; ++helper) {
        threads.emplace_back([&together] {
            together.arrive_and_wait();
            for (int block = 0; block < 1000; ++block)
                std::free(std::malloc(1024));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Those made before the limit was set stay; beyond them, the main thread's and those shared are all that it allows.
    EXPECT_LE(arenas(), std::max(before, Device::sharedArenas));
}

/// Blocks below the mapping threshold, each freed one lying between two that stay, as a machine's bonus games leave
/// them between the scene changes that hand memory back.
struct BlocksBetweenOthers {
    static constexpr int count = 256;
    static constexpr size_t bytes = 32 << 10;
    List<std::unique_ptr<char[]>> freed;
    List<std::unique_ptr<char[]>> staying;

    BlocksBetweenOthers()
    {
        for (int block = 0; block < count; ++block) {
            freed.push_back(std::make_unique<char[]>(bytes));
            std::memset(freed.back().get(), 1, bytes);
            // As large, so that no block freed earlier takes it and each freed block lies between two that stay.
            staying.push_back(std::make_unique<char[]>(bytes));
        }
    }
};

double residentMiB()
{
    return static_cast<double>(Process::residentBytes()) / (1 << 20);
}

// Freeing them leaves pages that the allocator keeps; several MiB go back at the next look, without a clean-up.
TEST_F(LargeBlocksTest, SeveralMiBFreedGoBackToTheSystemAtTheNextLookWithoutACleanUp)
{
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    Device::releaseFreeMemory();
    BlocksBetweenOthers blocks;
    EXPECT_FALSE(Device::releaseFreeMemoryIfMuchWasFreed()) << "nothing was freed";

    // A sixteenth, half a MiB, is not worth the walk over the heap.
    blocks.freed.erase(blocks.freed.begin(), blocks.freed.begin() + BlocksBetweenOthers::count / 16);
    EXPECT_FALSE(Device::releaseFreeMemoryIfMuchWasFreed());

    const double before = residentMiB();
    blocks.freed.clear();
    EXPECT_TRUE(Device::releaseFreeMemoryIfMuchWasFreed());
    EXPECT_GT(before - residentMiB(), 4);
    EXPECT_FALSE(Device::releaseFreeMemoryIfMuchWasFreed()) << "what was handed back counts no more";
}

// The engine looks by its clock, not by counting frames: at a slow frame rate as at a fast one, what was freed has
// gone a second later.
TEST_F(LargeBlocksTest, TheEngineHandsBackWhatWasFreedWithinASecondWhateverTheFrameRate)
{
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    for (const int framesPerSecond : {10, 20, 120}) {
        SCOPED_TRACE(framesPerSecond);
        frameSeconds = 1.0 / framesPerSecond;
        frames();
        Device::releaseFreeMemory();
        BlocksBetweenOthers blocks;
        seconds(1.1);
        const double before = residentMiB();
        blocks.freed.clear();
        seconds(1.1);
        EXPECT_GT(before - residentMiB(), 4);
    }
}

} // namespace

} // namespace casino
