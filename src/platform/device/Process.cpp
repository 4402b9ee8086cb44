#include "platform/device/Process.h"

#include "platform/base/Fault.h"
#include "platform/base/Strings.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace platform {

uint64_t Process::usedHeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

uint64_t Process::residentBytes()
{
    // The second field is the program's name in brackets, which may hold blanks, so the count starts after it.
    constexpr int residentPagesField = 21;
    std::ifstream file("/proc/self/stat");
    std::string status;
    std::getline(file, status);
    const List<std::string> fields = split(status.substr(status.rfind(')') + 1), ' ', EmptyParts::Drop);
    return parseLong(fields[residentPagesField]) * sysconf(_SC_PAGESIZE);
}

int64_t Process::millisecondsSinceBoot()
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
}

bool Process::makeSymbolicLink(const std::string& target, const std::string& linkPath)
{
    return symlink(target.c_str(), linkPath.c_str()) == 0;
}

void Process::crash()
{
    std::abort();
}

void Process::crashWithException()
{
    try {
        throw Fault("A crash was asked for");
    } catch (const Fault&) {
        std::terminate();
    }
}

} // namespace platform
