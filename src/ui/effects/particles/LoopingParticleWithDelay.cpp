/*
 * Checks the particles each frame and, once they have died out, schedules one replay 0.5 to 10
 * seconds later.
 */
#include "ui/effects/particles/LoopingParticleWithDelay.h"

#include "platform/engine/Random.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LoopingParticleWithDelay, RuxoCoroutineBehaviour);

void LoopingParticleWithDelay::describe(Description<LoopingParticleWithDelay>& type)
{
    type.field("system", &LoopingParticleWithDelay::system);
}

void LoopingParticleWithDelay::onCreate()
{
    if (!system)
        system = component<Particles>();
}

void LoopingParticleWithDelay::update()
{
    if (!system)
        return;
    // The flag is true while a replay is pending. The first frame without live particles sets it,
    // which keeps later frames from scheduling more, and live particles clear it.
    if (system->isAlive())
        playing = false;
    else if (!std::exchange(playing, true))
        callAfter(Random::range(0.5f, 10.0f), {this, &LoopingParticleWithDelay::restartSystem});
}

void LoopingParticleWithDelay::restartSystem()
{
    system->play();
}

} // namespace casino
