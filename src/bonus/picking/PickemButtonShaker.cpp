/*
 * Shakes a button at random intervals. `update` counts a timer down, starts the shake when it runs
 * out, then watches until the animation ends. A clip player is preferred throughout, with the
 * animator's named state as the second choice.
 */
#include "bonus/picking/PickemButtonShaker.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickemButtonShaker, RuxoCoroutineBehaviour);

void PickemButtonShaker::describe(Description<PickemButtonShaker>& type)
{
    type.field("shakeAnimation", &PickemButtonShaker::shakeAnimation)
        .field("animator", &PickemButtonShaker::animator)
        .field("animatorShakeAnimationName", &PickemButtonShaker::animatorShakeAnimationName)
        .field("minTimeBetweenShakes", &PickemButtonShaker::minTimeBetweenShakes)
        .field("maxTimeBetweenShakes", &PickemButtonShaker::maxTimeBetweenShakes)
        .field("audioKey", &PickemButtonShaker::audioKey);
}

// Enabling draws a fresh wait, so the button doesn't shake at once on an old timer. Disabling
// doesn't stop a shake under way.
void PickemButtonShaker::setDisableShaking(bool disable)
{
    isShakingDisabled = disable;
    if (!disable)
        resetTimer();
}

void PickemButtonShaker::resetTimer()
{
    animationTimer = Random::range(minTimeBetweenShakes, maxTimeBetweenShakes);
}

void PickemButtonShaker::onCreate()
{
    resetTimer();
    if (shakeAnimation)
        animatedSceneObject = shakeAnimation->sceneObject();
    else if (hasShakeState())
        animatedSceneObject = animator->sceneObject();
}

void PickemButtonShaker::update()
{
    // The timer stands still while the object is inactive or shaking is disabled.
    if (!animatedSceneObject || !animatedSceneObject->isActive() || isShakingDisabled)
        return;
    animationTimer -= Time::delta();
    if (isPlayingAnim) {
        isPlayingAnim =
            shakeAnimation ? shakeAnimation->isPlaying() : animator && animator->isInState(animatorShakeAnimationName);
        // Drawn anew on each update during the shake, so the wait is counted from its end.
        resetTimer();
    } else if (animationTimer <= 0) {
        shake();
    }
}

void PickemButtonShaker::shake()
{
    if (shakeAnimation)
        shakeAnimation->play();
    else if (hasShakeState())
        animator->play(animatorShakeAnimationName);
    else
        return;
    // Reached only when an animation was started, so the sound doesn't play without one.
    isPlayingAnim = true;
    if (!audioKey.empty())
        Audio::play(audioKey);
}

} // namespace casino
