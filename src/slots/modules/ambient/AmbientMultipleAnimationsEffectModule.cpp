/*
 * Replaces the single state of the base effect with one drawn from ambientAnimations, while the
 * timing stays with AmbientEffectModule.
 */
#include "slots/modules/ambient/AmbientMultipleAnimationsEffectModule.h"

#include "core/animation/CommonAnimation.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AmbientMultipleAnimationsEffectModule, AmbientEffectModule);

void AmbientMultipleAnimationsEffectModule::describe(Description<AmbientMultipleAnimationsEffectModule>& type)
{
    type.field("ambientAnimations", &AmbientMultipleAnimationsEffectModule::ambientAnimations);
}

Routine AmbientMultipleAnimationsEffectModule::animationCallback()
{
    // With no state to draw from there is nothing to play.
    if (ambientAnimations.empty())
        co_return;
    // Three states need an index of 0, 1 or 2, so the draw relies on range() leaving out its upper
    // bound. A state listed twice has more chances.
    const std::string state = ambientAnimations[Random::range(0, ambientAnimations.count())];
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(ambientEffect, state));
}

} // namespace casino
