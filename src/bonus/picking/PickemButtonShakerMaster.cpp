/*
 * Picks one animator at random whenever a timer runs out, and plays the shake state on it. While
 * currentAnimator is set, update only watches for the end of that shake, so two never overlap. The
 * timer is made on the first resetTimer, which onCreate calls, so update can rely on it.
 */
#include "bonus/picking/PickemButtonShakerMaster.h"

#include "core/time/GameTimer.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickemButtonShakerMaster, RuxoCoroutineBehaviour);

void PickemButtonShakerMaster::describe(Description<PickemButtonShakerMaster>& type)
{
    type.field("animators", &PickemButtonShakerMaster::animators)
        .field("animatorShakeAnimationName", &PickemButtonShakerMaster::animatorShakeAnimationName)
        .field("minTimeBetweenShakes", &PickemButtonShakerMaster::minTimeBetweenShakes)
        .field("maxTimeBetweenShakes", &PickemButtonShakerMaster::maxTimeBetweenShakes)
        .field("audioKey", &PickemButtonShakerMaster::audioKey);
}

void PickemButtonShakerMaster::setDisableShaking(bool disable)
{
    isShakingDisabled = disable;
    // A timer that ran out while shaking was off would otherwise set off a shake at once.
    if (!disable)
        resetTimer();
}

void PickemButtonShakerMaster::resetTimer()
{
    if (!animationTimer)
        animationTimer = makeShared<GameTimer>(0);
    animationTimer->startTimer(Random::range(minTimeBetweenShakes, maxTimeBetweenShakes));
}

void PickemButtonShakerMaster::update()
{
    if (isShakingDisabled)
        return;
    if (currentAnimator) {
        if (!currentAnimator->isInState(animatorShakeAnimationName))
            currentAnimator = nullptr;
        // Restarted on each update of a shake, so the pause counts from the shake's end, not from
        // its start.
        resetTimer();
    } else if (animationTimer->isExpired() && !animators.empty() && !animatorShakeAnimationName.empty()) {
        currentAnimator = animators[Random::range(0, animators.count())];
        currentAnimator->play(animatorShakeAnimationName);
        if (!audioKey.empty())
            Audio::play(audioKey);
    }
}

} // namespace casino
