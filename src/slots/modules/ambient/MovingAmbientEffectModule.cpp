/*
 * Moves the ambient effect to a random spot before playing it, and only while autospins remain.
 * The base class's repeater decides when animationCallback() runs; this override decides where the
 * effect appears and whether it animates.
 */
#include "slots/modules/ambient/MovingAmbientEffectModule.h"

#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(MovingAmbientEffectModule, AmbientEffectModule);

void MovingAmbientEffectModule::describe(Description<MovingAmbientEffectModule>& type)
{
    type.field("ambientLocations", &MovingAmbientEffectModule::ambientLocations)
        .field("skipAnimation", &MovingAmbientEffectModule::skipAnimation);
}

Routine MovingAmbientEffectModule::animationCallback()
{
    if (reelGame->autoSpins() <= 0 || !ambientEffect)
        co_return;
    // An empty list leaves the effect where it is. The move comes before the sound and animation,
    // so the play begins at the new spot.
    if (!ambientLocations.empty()) {
        const Ref<Transform>& spot = ambientLocations[Random::range(0, ambientLocations.count())];
        ambientEffect->transform()->setPosition(spot->position());
    }
    playSoundUnlessPlaying();
    // With skipAnimation set, the routine ends without waiting for anything.
    if (!skipAnimation)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(ambientEffect, AMBIENT_ANIMATION_NAME));
}

} // namespace casino
