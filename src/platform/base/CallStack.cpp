#include "platform/base/CallStack.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace platform {

std::string callStack()
{
    constexpr int maxFrames = 16;
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames, count), std::free);

    List<std::string> lines;
    for (int i = 1; names && i < count; ++i)
        lines.push_back(Files::nameOf(names[i]));
    return join(lines, "\n");
}

} // namespace platform
