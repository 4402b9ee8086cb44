#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

class RuxoCoroutine;

/// Runs a routine again and again, with a random rest before each run.
class CoroutineRepeater {
public:
    using CoroutineCallback = Delegate<Routine()>;

    CoroutineRepeater(float minTime, float maxTime, CoroutineCallback coroutineCallback);

    /// The owner calls this once a frame.
    void update();
    void reset() { age = 0; }

private:
    float age = 0;
    float waitTime;
    Shared<RuxoCoroutine> coroutine;
    float MIN_TIME;
    float MAX_TIME;
    CoroutineCallback coroutineCallback;
};

} // namespace casino
