/*
 * Takes the raw return addresses of the current stack and turns them into printable lines only on
 * request, when the symbol lookup is paid for.
 */
#include "sdk/util/StackTrace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <memory>
#include <span>
#include <string_view>

namespace sdk {

StackTrace StackTrace::capture(int skippedFrames)
{
    constexpr int maxFrames = 32;
    std::array<void*, maxFrames> addresses;
    const int count = backtrace(addresses.data(), maxFrames);
    // The extra one is the frame of capture itself, at index 0. With 10 frames and skippedFrames
    // 2, first is 3 and 7 frames remain; skipping more than there are leaves an empty trace.
    const int first = std::min(count, skippedFrames + 1);

    StackTrace trace;
    trace.frames.assign(addresses.begin() + first, addresses.begin() + count);
    return trace;
}

std::string StackTrace::ToString() const
{
    // backtrace_symbols puts the pointers and their strings in one malloc block, so a single free
    // releases them all and the views below are valid only while symbols lives.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(
        backtrace_symbols(frames.data(), static_cast<int>(frames.size())), &std::free);
    if (!symbols)
        return {};

    std::string text;
    for (std::string_view symbol : std::span(symbols.get(), frames.size())) {
        // Traces leave the device, so the folder in which the program is installed stays out of them.
        if (const size_t slash = symbol.rfind('/'); slash != symbol.npos)
            symbol.remove_prefix(slash + 1);
        text += text.empty() ? "  at " : "\n  at ";
        text += symbol;
    }
    return text;
}

} // namespace sdk
