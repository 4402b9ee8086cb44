/*
 * Schedules the destruction once, at the start, with the duration of the particles on the same
 * object as the delay.
 */
#include "ui/effects/particles/AutoDestroyParticleSystem.h"

#include "platform/render/Particles.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AutoDestroyParticleSystem, RuxoCoroutineBehaviour);

void AutoDestroyParticleSystem::onStart()
{
    destroy(sceneObject(), component<Particles>()->duration);
}

} // namespace casino
