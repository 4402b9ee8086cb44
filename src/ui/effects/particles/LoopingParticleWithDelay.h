#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Particles;
} // namespace platform

namespace casino {

/// Plays particles again, after a random pause, each time that they have finished.
class LoopingParticleWithDelay : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<LoopingParticleWithDelay>& type);

protected:
    void onCreate() override;
    void update() override;

private:
    void restartSystem();

    Ref<Particles> system;
    bool playing = false;
};

} // namespace casino
