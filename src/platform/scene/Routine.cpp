/*
 * Drives a coroutine one step at a time and records what it is waiting for. advance points the
 * promise at m_current and resumes the body, whose yield_value overloads fill that Yield in before
 * suspending; poll then tells whether the wait is over. The Routine owns the coroutine frame, and
 * each way out goes through freeFrame.
 */
#include "platform/scene/Routine.h"

namespace platform {

bool Yield::poll(float deltaTime)
{
    if (kind == Kind::Seconds) {
        seconds -= deltaTime;
        return seconds <= 0;
    }
    // What has been disposed of meanwhile counts as done.
    return !awaited || awaited->pollWait(deltaTime);
}

Routine Routine::promise_type::get_return_object()
{
    Routine routine;
    routine.m_frame = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

std::suspend_always Routine::promise_type::yield_value(std::nullptr_t)
{
    // A yield that is already NextFrame holds no awaitable or value to let go of, so the
    // assignment can be skipped.
    if (m_yield->kind != Yield::Kind::NextFrame)
        *m_yield = {};
    return {};
}

std::suspend_always Routine::promise_type::yield_value(EndOfFrame)
{
    *m_yield = {.kind = Yield::Kind::EndOfFrame};
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitSeconds wait)
{
    *m_yield = {.kind = Yield::Kind::Seconds, .seconds = wait.seconds};
    return {};
}

std::suspend_always Routine::promise_type::await(Shared<Awaitable> awaited)
{
    *m_yield = {.kind = Yield::Kind::Awaitable, .awaited = std::move(awaited)};
    return {};
}

// A none value means a wait for the next frame, not a result. The braces evaluate in order, so
// isNone() is read before the value is moved away.
std::suspend_always Routine::promise_type::give(Value result)
{
    *m_yield = {.kind = result.isNone() ? Yield::Kind::NextFrame : Yield::Kind::Value, .value = std::move(result)};
    return {};
}

// The source loses its frame, so that just one Routine destroys it.
Routine::Routine(Routine&& other) noexcept
    : m_frame(std::exchange(other.m_frame, nullptr))
    , m_current(std::move(other.m_current))
{
}

Routine& Routine::operator=(Routine other) noexcept
{
    std::swap(m_frame, other.m_frame);
    std::swap(m_current, other.m_current);
    return *this;
}

Routine::~Routine()
{
    freeFrame();
}

bool Routine::advance()
{
    if (!m_frame)
        return false;
    if (m_running)
        throw Fault("A routine tried to advance itself");

    // The promise lives inside the frame, so this reference is dead after freeFrame.
    promise_type& promise = m_frame.promise();
    if (promise.m_object.isSet() && !promise.m_object.address()) {
        // Its object was a local or a member, which no handle can keep.
        freeFrame();
        return false;
    }

    // Set anew before each resume, because the Routine, and m_current with it, may have moved
    // since the last one.
    promise.m_yield = &m_current;
    m_running = true;
    try {
        m_frame.resume();
    } catch (...) {
        m_running = false;
        freeFrame();
        throw;
    }
    m_running = false;
    // The fault is taken out first, as freeing the frame destroys the promise that held it.
    if (const std::exception_ptr fault = std::exchange(promise.m_fault, nullptr)) {
        freeFrame();
        std::rethrow_exception(fault);
    }

    const bool yielded = !m_frame.done();
    // A body discarded during this step still gives true if it yielded; the next call finds no
    // frame and gives false.
    if (!yielded || m_discarded)
        freeFrame();
    return yielded;
}

void Routine::discard()
{
    m_discarded = true;
    // A coroutine may be destroyed only while suspended, so a running one is just marked and
    // advance frees it.
    if (!m_running)
        freeFrame();
}

void Routine::freeFrame()
{
    // The handle is cleared before the destruction, so a destructor in the frame that calls back
    // in finds nothing left to free.
    if (m_frame)
        std::exchange(m_frame, nullptr).destroy();
}

} // namespace platform
