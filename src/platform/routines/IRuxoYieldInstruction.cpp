/*
 * A wait is updated only while it is unfinished and then asked again, so it can end in the very
 * step that completes it.
 */
#include "platform/routines/IRuxoYieldInstruction.h"

namespace casino {

bool IRuxoYieldInstruction::pollWait(float deltaTime)
{
    if (!isFinished())
        update(deltaTime);
    return isFinished();
}

} // namespace casino
