/*
 * Counts down a random wait and creates an effect when it runs out, then draws a new wait or
 * stops.
 */
#include "ui/effects/vfx/VfxSpawner.h"

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {

REGISTER_COMPONENT(VfxSpawner, RuxoCoroutineBehaviour);

void VfxSpawner::describe(Description<VfxSpawner>& type)
{
    type.field("vfxTemplate", &VfxSpawner::vfxTemplate)
        .field("waitTimeMin", &VfxSpawner::waitTimeMin)
        .field("waitTimeMax", &VfxSpawner::waitTimeMax)
        .field("looping", &VfxSpawner::looping);
}

void VfxSpawner::onStart()
{
    waitTimeRemaining = Random::range(waitTimeMin, waitTimeMax);
}

void VfxSpawner::update()
{
    // Negative means finished. A wait of exactly 0 gets past, so a range of 0 to 0 spawns on the
    // first update, and on every update when looping.
    if (waitTimeRemaining < 0)
        return;
    waitTimeRemaining -= Time::delta();
    if (waitTimeRemaining > 0)
        return;
    VisualEffectComponent::Create(vfxTemplate, sceneObject());
    // The new wait starts in full; any overshoot of the old one is dropped.
    waitTimeRemaining = looping ? Random::range(waitTimeMin, waitTimeMax) : -1;
}

} // namespace casino
