/*
 * Prints log messages to stderr and passes them to listeners. A message logged on the main thread
 * reaches the listeners at once, while one from another thread waits in a locked queue until
 * deliverPending runs, which must therefore happen on the main thread. The listeners and the flag
 * in notify have no lock of their own and rely on this.
 */
#include "platform/base/Log.h"

#include "platform/base/Event.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace platform {

namespace {

struct Entry {
    LogLevel level;
    std::string message;
};

// A process that runs no frames, such as the stand-in, never collects these.
constexpr int maxPending = 1000;

const std::thread::id mainThread = std::this_thread::get_id();
// Atomic because any thread may read it while logging. The variable counts as set even when its
// value is empty.
std::atomic<LogLevel> terminalLevel = std::getenv("CASINO_VERBOSE") ? LogLevel::Info : LogLevel::Warning;
std::mutex pendingMutex;
List<Entry> pending;
Event<LogLevel, const std::string&> listeners;

void notify(LogLevel level, const std::string& message)
{
    // A listener that logs must not be fed its own words.
    static bool notifying = false;
    if (std::exchange(notifying, true))
        return;
    // An exception from a listener is logged by guarded, which comes back into notify while the
    // flag is still set. It is therefore printed but not sent to the listeners again.
    guarded("log listener", [&] { listeners(level, message); });
    notifying = false;
}

void write(LogLevel level, const std::string& message)
{
    static constexpr const char* labels[] = {"info", "warning", "error", "fault"};
    if (level >= terminalLevel)
        std::fprintf(stderr, "%s: %s\n", labels[static_cast<int>(level)], message.c_str());

    if (std::this_thread::get_id() == mainThread)
        return notify(level, message);
    const std::lock_guard lock(pendingMutex);
    if (pending.count() < maxPending)
        pending.push_back({level, message});
}

} // namespace

void logInfo(const std::string& message)
{
    write(LogLevel::Info, message);
}

void logWarning(const std::string& message)
{
    write(LogLevel::Warning, message);
}

void logError(const std::string& message)
{
    write(LogLevel::Error, message);
}

void logException(const std::exception& exception, const std::string& context)
{
    write(LogLevel::Exception, exception.what() + (context.empty() ? "" : " (in " + context + ")"));
}

void LogOutput::addListener(Listener listener)
{
    listeners.add(std::move(listener));
}

void LogOutput::removeListener(const Listener& listener)
{
    listeners.remove(listener);
}

void LogOutput::setTerminalLevel(LogLevel level)
{
    terminalLevel = level;
}

void LogOutput::deliverPending()
{
    List<Entry> entries;
    {
        const std::lock_guard lock(pendingMutex);
        // Swapping keeps the lock short, so other threads can go on logging while the listeners
        // run. What they add meanwhile waits for the next call.
        entries.swap(pending);
    }
    for (const Entry& entry : entries)
        notify(entry.level, entry.message);
}

} // namespace platform
