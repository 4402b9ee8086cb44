#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Particles;
} // namespace platform

namespace casino {

/// Plays a set of particle effects while the reels spin and pauses them where they are when the reels stop.
class PlayParticlesOnSpinningModule : public SlotModule {
public:
    static void describe(Description<PlayParticlesOnSpinningModule>& type);

    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    void playParticles();
    void pauseParticles();

    List<Ref<Particles>> particleSystems;
};

} // namespace casino
