/*
 * Gathers a group of stars at their local origin while they fade in, then replaces them with a
 * particle burst. The doEffect() coroutine runs the sequence and raises a flag at the burst, after
 * which update() destroys the whole object once the particles have died.
 */
#include "features/levelup/PassiveLevelUpFX.h"

#include "core/scene/CommonRenderer.h"
#include "core/scene/SafeSet.h"
#include "media/audio/Audio.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(PassiveLevelUpFX, RuxoCoroutineBehaviour);

void PassiveLevelUpFX::describe(Description<PassiveLevelUpFX>& type)
{
    type.field("stars", &PassiveLevelUpFX::stars).field("sparkleBurst", &PassiveLevelUpFX::sparkleBurst);
}

Routine PassiveLevelUpFX::doEffect()
{
    constexpr float flightTime = 1;
    Audio::play("fireworkswhiz01");
    updateStarAlpha(0);
    for (const Ref<SceneObject>& star : stars) {
        Tween::scaleTo(star, Vec3::one(), {.time = flightTime, .ease = Ease::Linear});
        Tween::rotateTo(star, Axes::z(0), {.time = flightTime, .ease = Ease::Linear, .local = true});
        Tween::moveTo(star, Vec3::zero(), {.time = flightTime, .ease = Ease::InBack, .local = true});
    }
    // OutCubic brings the stars up early: halfway through the flight alpha is already 1 - 0.5^3 =
    // 0.875.
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &PassiveLevelUpFX::updateStarAlpha},
        {.time = flightTime, .ease = Ease::OutCubic});
    // The wait matches the tweens' length, and the extra frame lets them settle before the stars
    // are hidden.
    co_yield WaitSeconds{flightTime};
    co_yield nextFrame;

    SafeSet::sceneObjectListActive(stars, false);
    Audio::play("fireworksmidpop1");
    sparkleBurst->play();
    _didBurst = true;
}

void PassiveLevelUpFX::update()
{
    // Without the flag, a burst not yet started would pass for a finished one.
    if (_didBurst && !sparkleBurst->isAlive())
        destroy(sceneObject());
}

void PassiveLevelUpFX::updateStarAlpha(float alpha)
{
    for (const Ref<SceneObject>& star : stars)
        CommonRenderer::alphaRenderer(star->component<Renderer>(), alpha);
}

} // namespace casino
