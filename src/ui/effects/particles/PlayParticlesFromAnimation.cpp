/*
 * Starts the particles set in the template when playParticles is called, and publishes that method
 * by name so an animation event can reach it.
 */
#include "ui/effects/particles/PlayParticlesFromAnimation.h"

#include "platform/render/Particles.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayParticlesFromAnimation, Component);

void PlayParticlesFromAnimation::describe(Description<PlayParticlesFromAnimation>& type)
{
    type.method("playParticles", &PlayParticlesFromAnimation::playParticles)
        .field("particles", &PlayParticlesFromAnimation::particles);
}

void PlayParticlesFromAnimation::playParticles()
{
    particles->play();
}

} // namespace casino
