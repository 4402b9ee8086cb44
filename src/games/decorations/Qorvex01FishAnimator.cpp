/*
 * Runs a timer that starts one fish jump after another. When it runs out, update() starts the fish
 * clip, both splash clips and both ring animators in the same frame and raises isPlayingAnim. From
 * then on the second ring's animator state decides when the jump is over and the countdown may go
 * on.
 */
#include "games/decorations/Qorvex01FishAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Qorvex01FishAnimator, RuxoCoroutineBehaviour);

void Qorvex01FishAnimator::describe(Description<Qorvex01FishAnimator>& type)
{
    type.field("fishAnimation", &Qorvex01FishAnimator::fishAnimation)
        .field("firstSplashAnimation", &Qorvex01FishAnimator::firstSplashAnimation)
        .field("secondSplashAnimation", &Qorvex01FishAnimator::secondSplashAnimation)
        .field("firstSplashRingAnimator", &Qorvex01FishAnimator::firstSplashRingAnimator)
        .field("secondSplashRingAnimator", &Qorvex01FishAnimator::secondSplashRingAnimator);
}

void Qorvex01FishAnimator::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    animationTimer = Random::range(const_MIN_TIME_TO_ANIM, const_MAX_TIME_TO_ANIM);
}

void Qorvex01FishAnimator::update()
{
    animationTimer -= Time::delta();
    if (isPlayingAnim) {
        // The jump is over once the second ring has left its state.
        if (!secondSplashRingAnimator || !secondSplashRingAnimator->isInState(SECOND_RING_STATE))
            isPlayingAnim = false;
        // Drawn anew on each frame of the jump, so the countdown starts only once the second ring
        // is done and the pause of 6 to 20 seconds is measured from there. With no second ring
        // animator the flag falls on the next update.
        animationTimer = Random::range(const_MIN_TIME_TO_ANIM, const_MAX_TIME_TO_ANIM);
        return;
    }
    if (animationTimer > 0)
        return;
    isPlayingAnim = true;
    for (const Ref<ClipPlayer>& clip : {fishAnimation, firstSplashAnimation, secondSplashAnimation}) {
        if (clip)
            clip->play();
    }
    if (firstSplashRingAnimator)
        firstSplashRingAnimator->play(FIRST_RING_STATE);
    if (secondSplashRingAnimator)
        secondSplashRingAnimator->play(SECOND_RING_STATE);
}

} // namespace casino
