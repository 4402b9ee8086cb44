#pragma once

#include "platform/base/Value.h"
#include "platform/scene/Awaitable.h"

#include <coroutine>
#include <exception>

namespace platform {

inline constexpr std::nullptr_t nextFrame = nullptr;

inline constexpr struct EndOfFrame {
} endOfFrame;

/// A wait in game time.
struct WaitSeconds {
    float seconds = 0;
};

/// What a routine yielded last.
struct Yield {
    enum class Kind { NextFrame, EndOfFrame, Seconds, Awaitable, Value };

    /// Counts the wait down by one step and tells whether it is over.
    bool poll(float deltaTime);

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    Shared<Awaitable> awaited;
    Value value;
};

/// The body of a flow that spans frames: a coroutine that does nothing until a component starts it.
///
/// It can yield nextFrame, endOfFrame, WaitSeconds, an Awaitable (by value or by handle) or, as its result, a Value.
/// A member routine keeps its object's fields readable, even after the object is destroyed.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        promise_type() = default;

        template <typename Self, typename... Args>
            requires std::is_convertible_v<Self*, const Counted*>
        promise_type(Self& self, Args&...)
            : m_object(static_cast<const Counted&>(self).lifetime(), &self, true)
        {
        }

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept and thrown by `advance` once the body has reached its end: throwing from here instead would leave
        // the compiler to unwind the body's temporaries itself, and optimised code has been seen to unwind them twice.
        void unhandled_exception() { m_fault = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t);
        std::suspend_always yield_value(EndOfFrame);
        std::suspend_always yield_value(WaitSeconds wait);

        template <typename T, bool Owns>
            requires std::is_convertible_v<T*, Awaitable*>
        std::suspend_always yield_value(const TypedHandle<T, Owns>& awaited)
        {
            return await(awaited);
        }

        template <typename T>
            requires std::is_base_of_v<Awaitable, T>
        std::suspend_always yield_value(T awaited)
        {
            return await(makeShared<T>(std::move(awaited)));
        }

        template <typename T>
            requires std::is_same_v<T, Value>
        std::suspend_always yield_value(T result)
        {
            return give(std::move(result));
        }

        /// A body does not run by being yielded: write `co_yield StartCoroutine(body)`.
        std::suspend_always yield_value(Routine) = delete;

    private:
        friend class Routine;

        std::suspend_always await(Shared<Awaitable> awaited);
        std::suspend_always give(Value result);

        Handle m_object;
        Yield* m_yield = nullptr;
        std::exception_ptr m_fault;
    };

    /// A body that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(m_frame); }

    /// Runs the body to its next yield, and gives false if it ended instead. A fault in the body ends it and is
    /// thrown on. The caller keeps this object alive meanwhile.
    bool advance();

    /// Frees the body's frame: at once, or at its next yield if it is running.
    void discard();

    Yield& current() { return m_current; }
    const Yield& current() const { return m_current; }

private:
    void freeFrame();

    std::coroutine_handle<promise_type> m_frame;
    Yield m_current;
    bool m_running = false;
    bool m_discarded = false;
};

namespace detail {

/// The first parameter may be the object of a member routine, which the promise holds, or a lambda with no
/// captures.
template <typename T>
inline constexpr bool isSafeFirstParameter = !std::is_reference_v<T>;

template <typename T>
inline constexpr bool isSafeFirstParameter<T&> = std::is_convertible_v<T*, const Counted*> || std::is_empty_v<T>;

} // namespace detail

} // namespace platform

template <typename First, typename... Rest>
struct std::coroutine_traits<platform::Routine, First, Rest...> {
    static_assert(platform::detail::isSafeFirstParameter<First> && (!std::is_reference_v<Rest> && ...),
        "A routine outlives its call: take parameters by value, derive its class from Counted, and capture nothing");
    static_assert(!std::is_same_v<First, std::string_view> && (!std::is_same_v<Rest, std::string_view> && ...),
        "A routine outlives its call: take a std::string");

    using promise_type = platform::Routine::promise_type;
};
