/*
 * Drives one routine body from yield to yield. start() runs it to its first yield, then each
 * update() polls the current yield and calls Next() once that is done. Next() closes the old wait,
 * advances the body and opens the new one.
 */
#include "platform/routines/RuxoCoroutine.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

RuxoCoroutine::RuxoCoroutine(Ref<RuxoCoroutineBehaviour> owner, std::string name, Routine body)
    : target(std::move(owner))
    , name(std::move(name))
    , subRoutines(std::move(body))
{
}

void RuxoCoroutine::setPaused(bool paused)
{
    m_paused = paused;
    // Before start() the body has reached no yield, so there is nothing to pass the pause on to.
    if (started && current().awaited)
        current().awaited->pauseWait(paused);
}

void RuxoCoroutine::start()
{
    // Yielding a routine that already runs calls start() again through beginWait(); the flag keeps
    // that from advancing it a second time.
    if (!std::exchange(started, true))
        Next();
}

void RuxoCoroutine::update(float deltaTime)
{
    if (isFinished() || m_paused)
        return;
    try {
        if (current().kind == Yield::Kind::Value) {
            logError(
                "Unsupported yield instruction \"" + current().value.typeName() + "\", assuming single frame yield.");
        }
        if (subRoutines.current().poll(deltaTime))
            Next();
    } catch (...) {
        // Marked as finished so that its owner drops it, with the exception kept for
        // ReturnValue(); the rethrow lets the owner log it.
        finished = true;
        exception = std::current_exception();
        throw;
    }
}

void RuxoCoroutine::Next()
{
    // The body may drop the last other handle to this routine.
    const Shared<RuxoCoroutine> pinned = this;

    // This must come before advance(), which replaces the current yield.
    if (current().awaited)
        current().awaited->endWait();
    if (!subRoutines.advance())
        finished = true;
    else if (current().awaited)
        current().awaited->beginWait();
}

std::string RuxoCoroutine::className() const
{
    const RuxoCoroutineBehaviour* owner = target.get();
    return owner ? typeName(typeid(*owner)) : "a destroyed component";
}

} // namespace casino
