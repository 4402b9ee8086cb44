#include "platform/device/Process.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace casino {

namespace {

/// The heaps that the allocator has made, as its report lists them.
int heapCount()
{
    char* report = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&report, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string text(report, size);
    std::free(report);
    int heaps = 0;
    for (size_t at = text.find("<heap nr="); at != std::string::npos; at = text.find("<heap nr=", at + 1))
        ++heaps;
    return heaps;
}

// Threads that allocate side by side share the one heap, whose free pages a trim hands back to the system: a heap for
// each thread would keep partly used pages of its own.
TEST(OneHeapTest, ThreadsThatAllocateTogetherShareOneHeap)
{
    if (platform::Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([] {
            std::vector<void*> blocks;
            for (int block = 0; block < 1000; ++block)
                blocks.push_back(std::malloc(200));
            for (void* block : blocks)
                std::free(block);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(heapCount(), 1);
}

} // namespace

} // namespace casino
