#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Starts an animation once the machine's loading screen has gone, and lets the top bar redraw over it.
class AnimateOnGameStartModule : public SlotModule {
public:
    static void describe(Description<AnimateOnGameStartModule>& type);

    bool needsToExecuteAfterLoadingScreenHidden() override { return true; }
    Routine executeAfterLoadingScreenHidden() override;

protected:
    Ref<Animator> animator;
    std::string stopState = "finished";
};

} // namespace casino
