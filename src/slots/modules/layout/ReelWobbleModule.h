#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Wobbles each reel while it spins, and freezes its wobble where it is as the reel lands.
class ReelWobbleModule : public SlotModule {
public:
    static void describe(Description<ReelWobbleModule>& type);

    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) override { return true; }
    void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;

    /// Entry i belongs to the reel whose id is i + 1.
    List<Ref<Animator>> ReelWobbleAnimators;
};

} // namespace casino
