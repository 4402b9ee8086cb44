#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

class RuxoCoroutine;

/// Small helpers for waiting and tidying up that belong nowhere else.
class Common {
public:
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;

    /// The developer's switch that skips every cool-down. It survives a restart.
    static bool dontWait();
    static void setDontWait(bool dontWait);
    static bool hasWaitedLongEnough(int waitedDur, int longEnoughDur);

    /// Ends a frame after all have finished. A stopped routine never counts as finished.
    static Routine waitForCoroutinesToEnd(List<Shared<RuxoCoroutine>> runningCoroutines);

    /// The same, for a list that may still grow meanwhile.
    static Routine waitForCoroutinesToEnd(Shared<List<Shared<RuxoCoroutine>>> runningCoroutines);

    static void selfDestructObject(const Ref<SceneObject>& obj);

    /// Forgets every downloaded bundle and cached server reply.
    static void clearTemporaryCache();
};

} // namespace casino
