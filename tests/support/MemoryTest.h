#pragma once

#include "platform/device/Process.h"
#include "tests/support/GameTest.h"

#include <malloc.h>

#include <string>

namespace casino {

/// The game and the stand-in in one process, measured by what they hold of the heap.
class MemoryTest : public GameTest {
public:
    explicit MemoryTest(Tables tables = Tables::Quiet)
        : GameTest(tables)
    {
        // What the stand-in notes for tests would be counted with the game.
        server.keepJournal(0);
    }

    /// Whether the allocator's own figures tell what the game holds: the address sanitizer keeps its own heap.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool isHeapSeen = false;
#else
    static constexpr bool isHeapSeen = true;
#endif
#else
    static constexpr bool isHeapSeen = true;
#endif

    /// What the game and the stand-in hold of the heap, with what the allocator has freed given back first.
    static double heapMiB()
    {
        malloc_trim(0);
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    }

    /// What the allocator keeps of pages that hold nothing: what it gives back when asked now.
    static double keptFreeMiB()
    {
        const double before = static_cast<double>(Process::residentBytes());
        malloc_trim(0);
        return (before - static_cast<double>(Process::residentBytes())) / (1 << 20);
    }

    /// Into the machine and a losing spin, so that no bonus brings pieces of its own into the picture.
    void spinALossOn(const std::string& key)
    {
        openMachine(key);
        waitUntilIdle();
        server.force(key, "loss");
        spin();
    }
};

} // namespace casino
