#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Shows an animated object while a win rolls up, and hides it when the rollup has ended.
class PlayAnimationOnWinRollup : public SlotModule {
public:
    static void describe(Description<PlayAnimationOnWinRollup>& type);

    bool needsToExecuteOnPaylines() override;
    void executeOnPaylinesCallback(bool winsShown, const Shared<RuxoCoroutine>& rollupCoroutine) override;

    Routine waitForRollupFinishCorroutine(Shared<RuxoCoroutine> rollupRoutine);

protected:
    void onCreate() override;

    Ref<Animator> animator;
};

} // namespace casino
