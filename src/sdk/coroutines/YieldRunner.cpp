/*
 * Hosts a small custom coroutine on the engine that yields one engine wait and then calls back,
 * and destroys the scene object that carries such routines.
 */
#include "sdk/coroutines/YieldRunner.h"

#include "platform/templates/Description.h"
#include "sdk/coroutines/Coroutine.h"
#include "sdk/logging/Logger.h"

namespace sdk {

namespace {

const char* describe(const platform::Yield& instruction)
{
    switch (instruction.kind) {
    case platform::Yield::Kind::EndOfFrame:
        return "the end of the frame";
    case platform::Yield::Kind::Seconds:
        return "a time";
    case platform::Yield::Kind::Awaitable:
        return "an operation";
    default:
        return "the next frame";
    }
}

// Both parameters are values because the coroutine's frame outlives the call. If it is stopped
// during the wait, the callback never runs.
Coroutine waitThenCall(platform::Yield instruction, Action callback)
{
    Log<YieldRunner>::Trace("Waiting for {0}.", describe(instruction));
    co_yield instruction;
    callback();
}

} // namespace

REGISTER_COMPONENT(YieldRunner, platform::Component);

platform::Routine YieldRunner::RunYieldInstruction(const Yielded& instruction, Action callback)
{
    // Throws std::bad_variant_access unless the value holds an engine wait, so the caller has to
    // check that first.
    return hostOnEngine(waitThenCall(std::get<platform::Yield>(instruction.value), std::move(callback)));
}

void YieldRunner::Kill()
{
    callAfter(0, platform::Delegate<void()>{this, &YieldRunner::SafeKill});
}

void YieldRunner::SafeKill()
{
    platform::destroy(sceneObject());
}

} // namespace sdk
