/*
 * Steps a C++20 coroutine by hand and keeps its handle in a Frame that all copies of a Coroutine
 * share. Each step resumes the body up to its next yield, which yield_value stores in the promise
 * for current to read. An error from the body is kept in the promise until the resume has
 * returned, and step then throws it on. hostOnEngine drives the same steps from an engine routine.
 */
#include "sdk/coroutines/Coroutine.h"

#include <utility>

namespace sdk {

using Kind = platform::Yield::Kind;

struct Coroutine::Frame {
    // The body stays suspended at its end instead of freeing itself, so the last owner must
    // destroy it.
    ~Frame() { handle.destroy(); }

    std::coroutine_handle<promise_type> handle;
    const char* name;
    bool isRunning = false;
};

Coroutine::Coroutine(std::shared_ptr<Frame> frame)
    : frame(std::move(frame))
{
}

bool Coroutine::step() const
{
    // The body may drop the handle through which it is stepped, or cause a step of its own.
    const std::shared_ptr<Frame> running = frame;
    // A step from inside the body must not resume it again, so it just reports that the routine
    // goes on.
    if (running->isRunning)
        return true;
    if (running->handle.done())
        return false;

    running->isRunning = true;
    try {
        running->handle.resume();
    } catch (...) {
        running->isRunning = false;
        throw;
    }
    running->isRunning = false;
    // Taking the fault out of the promise makes it surface once. Later steps find the routine done
    // and give false.
    if (const std::exception_ptr fault = std::exchange(running->handle.promise().fault, nullptr))
        std::rethrow_exception(fault);
    return !running->handle.done();
}

const Yielded& Coroutine::current() const
{
    return frame->handle.promise().current;
}

std::string Coroutine::name() const
{
    return frame->name;
}

Coroutine Coroutine::promise_type::get_return_object(std::source_location function)
{
    const auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return Coroutine(std::make_shared<Frame>(handle, function.function_name()));
}

std::suspend_always Coroutine::promise_type::yield_value(Yielded yielded)
{
    current = std::move(yielded);
    return {};
}

Yielded::Yielded(platform::EndOfFrame)
    : value(platform::Yield{.kind = Kind::EndOfFrame})
{
}

Yielded::Yielded(platform::WaitSeconds wait)
    : value(platform::Yield{.kind = Kind::Seconds, .seconds = wait.seconds})
{
}

platform::Routine hostOnEngine(Coroutine routine)
{
    while (routine.step()) {
        // The pointer refers to the promise's stored value, which the next step may overwrite, so
        // it is fetched anew each time.
        const auto* wait = routine.current().as<platform::Yield>();
        const Kind kind = wait ? wait->kind : Kind::NextFrame;
        if (kind == Kind::EndOfFrame)
            co_yield platform::endOfFrame;
        else if (kind == Kind::Seconds)
            co_yield platform::WaitSeconds{wait->seconds};
        else if (kind == Kind::Awaitable)
            co_yield wait->awaited;
        else
            co_yield platform::nextFrame;
    }
}

} // namespace sdk
