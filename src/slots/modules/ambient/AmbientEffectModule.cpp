/*
 * Plays an animation state on ambientEffect, with an optional sound, at random intervals.
 * onCreate() builds the repeater from the two intervals, update() drives it, and the repeater runs
 * animationCallback() for each play.
 */
#include "slots/modules/ambient/AmbientEffectModule.h"

#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AmbientEffectModule, SlotModule);

void AmbientEffectModule::describe(Description<AmbientEffectModule>& type)
{
    using Module = AmbientEffectModule;
    type.field("ambientEffect", &Module::ambientEffect)
        .field("minInterval", &Module::minInterval)
        .field("maxInterval", &Module::maxInterval)
        .field("AMBIENT_SOUND", &Module::AMBIENT_SOUND)
        .field("AMBIENT_ANIMATION_NAME", &Module::AMBIENT_ANIMATION_NAME);
}

void AmbientEffectModule::onCreate()
{
    SlotModule::onCreate();
    // The callback is a pointer to a virtual method, so a derived class changes what is played by
    // overriding animationCallback() and keeps this timing.
    ambientAnimationController.emplace(
        minInterval, maxInterval, CoroutineRepeater::CoroutineCallback{this, &AmbientEffectModule::animationCallback});
}

void AmbientEffectModule::update()
{
    if (ambientAnimationController)
        ambientAnimationController->update();
}

Routine AmbientEffectModule::animationCallback()
{
    // A missing, inactive or disabled effect ends this turn before the sound as well as the
    // animation.
    if (!ambientEffect || !ambientEffect->isActiveAndEnabled())
        co_return;
    playSoundUnlessPlaying();
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(ambientEffect, AMBIENT_ANIMATION_NAME));
}

void AmbientEffectModule::playSoundUnlessPlaying() const
{
    if (!AMBIENT_SOUND.empty() && !Audio::isPlaying(AMBIENT_SOUND))
        Audio::play(AMBIENT_SOUND);
}

} // namespace casino
