#pragma once

#include "platform/scene/Routine.h"
#include "sdk/tasks/TaskBase.h"

#include <variant>

namespace sdk {

class CustomCoroutine;
class ICoroutineWait;
struct Yielded;

/// A routine that the SDK steps itself: a coroutine that does nothing until step() is called. Copies are the same
/// routine. It outlives its call, so it takes its parameters by value.
///
/// It can yield the engine's waits, and under a CustomCoroutine also a child routine, a task, an ICoroutineWait or an
/// ExceptionPtr.
class Coroutine {
public:
    class promise_type;

    /// Runs to the next yield, and gives false if it ended instead. What the body throws ends it and is thrown on.
    bool step() const;
    const Yielded& current() const;

    /// The routine's function, which names it in messages and stack traces.
    std::string name() const;

    auto operator<=>(const Coroutine&) const = default;

private:
    struct Frame;

    explicit Coroutine(std::shared_ptr<Frame> frame);

    std::shared_ptr<Frame> frame;
};

/// What a Coroutine yielded.
struct Yielded {
    Yielded(std::nullptr_t = nullptr) {}
    Yielded(platform::EndOfFrame);
    Yielded(platform::WaitSeconds wait);

    template <std::derived_from<platform::Awaitable> T, bool Owns>
    Yielded(const platform::TypedHandle<T, Owns>& awaited)
        : value(platform::Yield{.kind = platform::Yield::Kind::Awaitable, .awaited = awaited})
    {
    }

    /// A text is a value that nothing waits for, unless an adapter knows it.
    using Variant = std::variant<platform::Yield, Coroutine, std::shared_ptr<CustomCoroutine>, TaskBase,
        std::shared_ptr<ICoroutineWait>, ExceptionPtr, std::string>;

    template <std::convertible_to<Variant> T>
    Yielded(T yielded)
        : value(std::move(yielded))
    {
    }

    template <typename T>
    const T* as() const
    {
        return std::get_if<T>(&value);
    }

    Variant value;
};

class Coroutine::promise_type {
public:
    Coroutine get_return_object(std::source_location function = std::source_location::current());
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yielded yielded);
    void return_void() {}
    // Thrown on by `step` once the body has reached its end, for the reason that `platform::Routine` gives.
    void unhandled_exception() { fault = std::current_exception(); }

private:
    friend class Coroutine;

    Yielded current;
    std::exception_ptr fault;
};

/// An engine routine that steps `routine` and honours the engine waits that it yields. Anything else waits a frame.
platform::Routine hostOnEngine(Coroutine routine);

} // namespace sdk
