/*
 * Lists a chain of coroutines by walking down to the innermost child and then up through the
 * parents.
 */
#include "sdk/coroutines/CoroutineStack.h"

#include "sdk/coroutines/CustomCoroutine.h"

namespace sdk {

CoroutineStack::CoroutineStack(const std::shared_ptr<CustomCoroutine>& coroutine)
{
    // The coroutine must not be null. For A waiting on B waiting on C, a stack taken for B lists
    // C, B, A and marks B.
    std::shared_ptr<CustomCoroutine> frame = coroutine;
    while (frame->Child())
        frame = frame->Child();
    for (; frame; frame = frame->Parent())
        Frames.push_back({frame, frame->ToString(), frame == coroutine});
}

std::string CoroutineStack::ToString() const
{
    std::string text = "Coroutine stack trace:\n";
    for (const Frame& frame : Frames)
        text += std::string(frame.isOwn ? " **" : "") + "\t" + frame.name + "\n";
    return text;
}

} // namespace sdk
