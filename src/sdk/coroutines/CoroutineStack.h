#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sdk {

class CustomCoroutine;

/// The chain of routines that one belongs to, from its innermost child up to the root.
class CoroutineStack {
public:
    struct Frame {
        std::weak_ptr<CustomCoroutine> coroutine;
        std::string name;

        /// Whether this is the routine for which the stack was taken.
        bool isOwn;
    };

    CoroutineStack() = default;
    explicit CoroutineStack(const std::shared_ptr<CustomCoroutine>& coroutine);

    std::string ToString() const;

    std::vector<Frame> Frames;
};

} // namespace sdk
