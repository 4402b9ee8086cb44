/*
 * Counts down while its object is hidden, then runs a routine that shows the object for a while
 * and hides it again. The routine halts the countdown through stopCounter.
 */
#include "ui/effects/fades/EffectModifier.h"

#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(EffectModifier, Component);

void EffectModifier::describe(Description<EffectModifier>& type)
{
    type.field("animationSceneObject", &EffectModifier::animationSceneObject)
        .field("timeToWait", &EffectModifier::timeToWait)
        .field("animationWaitTime", &EffectModifier::animationWaitTime);
}

void EffectModifier::onStart()
{
    timeCounter = timeToWait;
    animationSceneObject->setActive(false);
}

void EffectModifier::update()
{
    if (timeCounter <= 0)
        startRoutine(activateAnimation());
    else if (!stopCounter)
        timeCounter -= Time::delta();
}

void EffectModifier::onDisable()
{
    // Deactivation ends the routine, which would leave the countdown halted for good.
    stopRoutines();
    // The flag is set only during a showing, so nothing is hidden here unless one was cut short.
    if (std::exchange(stopCounter, false) && animationSceneObject)
        animationSceneObject->setActive(false);
}

Routine EffectModifier::activateAnimation()
{
    stopCounter = true;
    // Refilled before the wait, so update() does not start a second showing during this one. With
    // waits of 10 and 1 seconds, showings begin about 11 seconds apart.
    timeCounter = timeToWait;
    animationSceneObject->setActive(true);
    co_yield WaitSeconds{animationWaitTime};
    animationSceneObject->setActive(false);
    stopCounter = false;
}

} // namespace casino
