#pragma once

#include <string>
#include <vector>

namespace sdk {

/// The return addresses of a call stack. Taking one is cheap; they are turned into text only when asked.
class StackTrace {
public:
    /// The caller's stack, without its innermost `skippedFrames` frames.
    static StackTrace capture(int skippedFrames = 0);

    /// One frame to a line, innermost first, as a module and an offset that addr2line resolves to file and line.
    std::string ToString() const;

    bool operator==(const StackTrace&) const = default;

private:
    std::vector<void*> frames;
};

} // namespace sdk
