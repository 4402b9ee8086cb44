/*
 * Plays the listed particle systems when the reels start spinning and pauses them when the reels
 * have stopped. Both hooks act at once and return an empty routine, so the game does not wait for
 * the effects.
 */
#include "slots/modules/presentation/PlayParticlesOnSpinningModule.h"

#include "platform/render/Particles.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayParticlesOnSpinningModule, SlotModule);

void PlayParticlesOnSpinningModule::describe(Description<PlayParticlesOnSpinningModule>& type)
{
    type.field("particleSystems", &PlayParticlesOnSpinningModule::particleSystems);
}

Routine PlayParticlesOnSpinningModule::executeOnReelsSpinning()
{
    playParticles();
    return {};
}

Routine PlayParticlesOnSpinningModule::executeOnReelsStoppedCallback()
{
    pauseParticles();
    return {};
}

void PlayParticlesOnSpinningModule::playParticles()
{
    for (const Ref<Particles>& particles : particleSystems) {
        if (particles)
            particles->play();
    }
}

// Pausing, not stopping, lets the next spin's play call carry on from where the effects stood.
// Null references are skipped, as in playParticles.
void PlayParticlesOnSpinningModule::pauseParticles()
{
    for (const Ref<Particles>& particles : particleSystems) {
        if (particles)
            particles->pause();
    }
}

} // namespace casino
