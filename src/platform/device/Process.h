#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// What the operating system knows of this process, and its aids for debugging.
class Process {
public:
    /// Bytes that have been allocated and not freed.
    static uint64_t usedHeapBytes();
    /// A Fault when the system does not say.
    static uint64_t residentBytes();
    static int64_t millisecondsSinceBoot();
    static bool makeSymbolicLink(const std::string& target, const std::string& linkPath);

    /// These two end the process, for trying out crash reports.
    [[noreturn]] static void crash();
    [[noreturn]] static void crashWithException();
};

} // namespace platform
