#pragma once

#include "slots/games/FreeSpinGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The dragon machine's free spins: each spin's own wilds, burnt in by the base game's dragons, and every trigger's
/// landing shown.
class Wow06FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Wow06FreeSpins>& type);

    static constexpr const char* TW_SOUND = "TWDragonInit";

    void initFreespins() override;
    void reelsStoppedCallback() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    Ref<Animator> leftDragonAnimator;
    Ref<Animator> rightDragonAnimator;
};

} // namespace casino
