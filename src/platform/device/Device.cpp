#include "platform/device/Device.h"

#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Hashes.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Reset.h"
#include "platform/base/SecureRandom.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/System.h"
#include "platform/engine/Time.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace platform {

namespace {

std::optional<DeviceFacts> knownFacts;

/// The allocator's free bytes at their lowest since memory was last handed back. Pages freed since stand above it and
/// are still the app's, where those handed back are reused only as that figure falls.
size_t leastFreeSinceRelease = 0;
constexpr size_t freedWorthReleasing = 1 << 20;
Reachability currentReachability = Reachability::LocalNetwork;

/// How often the engine looks at what has been freed. The look reads the allocator's figures, which walks its lists
/// of free blocks: too slow for every frame, and a second is soon enough for the pages to go.
constexpr double secondsBetweenLooksAtFreedMemory = 1;

/// At the end of a frame, once a second by the engine's clock whatever the frame rate, hands back what the app has
/// freed if it is worth it.
class FreedMemoryLook final : public System {
public:
    void endFrame() override
    {
        const double now = Time::preciseRealTime();
        if (now < nextLook)
            return;
        nextLook = now + secondsBetweenLooksAtFreedMemory;
        Device::releaseFreeMemoryIfMuchWasFreed();
    }

private:
    double nextLook = secondsBetweenLooksAtFreedMemory;
};

std::string storageSubfolder(const char* name)
{
    if (!Engine::exists() || Engine::current().options().storageFolder.empty())
        return {};
    const std::string folder = Files::joinPath(Engine::current().options().storageFolder, name);
    return Files::makeFolders(folder) ? folder : "";
}

std::string readLineOr(const char* path, const char* fallback)
{
    const std::string line = trim(Files::read(path).value_or(""));
    return line.empty() ? fallback : line;
}

/// Drawn once and kept with the app's files, so it tells nothing about the machine or its user.
std::string storedDeviceId()
{
    const std::string folder = storageSubfolder("device");
    const std::string path = Files::joinPath(folder, "id");
    std::string id = folder.empty() ? "" : readLineOr(path.c_str(), "");
    if (id.empty()) {
        id = md5Hex(newGuid());
        if (!folder.empty())
            Files::write(path, id);
    }
    return id;
}

std::string userLocale()
{
    const bool followsUser = Engine::exists() && !Engine::current().options().headless;
    const char* setting = followsUser ? std::getenv("LANG") : nullptr;
    const std::string locale = splitAny(setting ? setting : "", ".@").front();
    return containsText(locale, "_") ? locale : "en_US";
}

std::string languageOf(const std::string& locale)
{
    static const OrderedMap<std::string, std::string> names = {{"nl", "Dutch"}, {"fr", "French"}, {"de", "German"},
        {"pt", "Portuguese"}, {"es", "Spanish"}, {"tr", "Turkish"}};
    return names.valueOr(split(locale, '_').front(), "English");
}

DeviceFacts readFacts()
{
    utsname system{};
    uname(&system);

    DeviceFacts facts;
    facts.model = readLineOr("/sys/devices/virtual/dmi/id/product_name", "Desktop");
    facts.manufacturer = readLineOr("/sys/devices/virtual/dmi/id/sys_vendor", "Unknown");
    facts.name = system.nodename;
    facts.uniqueId = storedDeviceId();
    facts.operatingSystem = std::string(system.sysname) + ' ' + system.release;
    facts.localeCode = userLocale();
    facts.language = languageOf(facts.localeCode);
    facts.processorType = system.machine;
    facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    return facts;
}

} // namespace

REGISTER_SHUTDOWN(Device::reset);
REGISTER_SYSTEM(FreedMemoryLook);

DeviceFacts& Device::facts()
{
    if (!knownFacts)
        knownFacts = readFacts();
    return *knownFacts;
}

Reachability Device::reachability()
{
    return currentReachability;
}

void Device::setReachability(Reachability reachability)
{
    currentReachability = reachability;
}

std::string Device::filesFolder()
{
    return storageSubfolder("files");
}

std::string Device::cacheFolder()
{
    return storageSubfolder("cache");
}

void Device::releaseFreeMemory()
{
    const auto began = std::chrono::steady_clock::now();
    malloc_trim(0);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    const struct mallinfo2 heap = mallinfo2();
    leastFreeSinceRelease = heap.fordblks;
    // With the verbose log on, how long each hand-back stalled its frame, against the heap it walked.
    logInfo(formatText("Memory handed back in {0:F2} ms, {1:F1} MiB of the heap in use and {2:F1} MiB free",
        took.count(), static_cast<double>(heap.uordblks) / (1 << 20), static_cast<double>(heap.fordblks) / (1 << 20)));
}

bool Device::releaseFreeMemoryIfMuchWasFreed()
{
    const size_t free = mallinfo2().fordblks;
    leastFreeSinceRelease = std::min(leastFreeSinceRelease, free);
    if (free < leastFreeSinceRelease + freedWorthReleasing)
        return false;
    releaseFreeMemory();
    return true;
}

// By default the allocator raises its threshold for mapping a block on its own to the size of each mapped block that
// is freed. Pictures come and go with every scene, so after the first few every later one would lie in the heap,
// where whatever is allocated after it keeps its memory from going back; over a visit that held some 8 MiB.
void Device::returnLargeBlocksWhenFreed()
{
    constexpr int largeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}

// By default the allocator gives each new thread an arena of its own, up to eight for each processor. The stand-in's
// workers, the sound synthesis and the other helper threads came to hold a dozen in a visit, each keeping from 100 KiB
// to 1 MiB of what it had freed: some 5 MiB in all. They allocate now and then, off the frame's path, so a few shared
// arenas cost them nothing that a player would see. The stand-in's thread that prices machines ahead allocates at
// every spin for seconds on end, though, and with only one arena beside the first it would often share the main
// thread's, and a machine's loading waited on that arena's lock. With a third it no longer does.
void Device::shareFewArenasAmongThreads()
{
    mallopt(M_ARENA_MAX, sharedArenas);
}

void Device::reset()
{
    knownFacts.reset();
    currentReachability = Reachability::LocalNetwork;
}

} // namespace platform
