#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/animation/AnimatorInstruction.h"

namespace casino {

class TweenInstruction;

/// Flies won free spins to the counter, and adds them one by one as they arrive.
class AnimatorFreespinEffect : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AnimatorFreespinEffect>& type);

    Routine doAdditionalEffects();
    Routine waitThenIncrementSpinsNumber(float wait);

    int numberOfSpinsToAdd = 0;

private:
    void addSpins(int count);

    float EFFECT_WAIT_TIME = 0;
    List<Shared<TweenInstruction>> tweenInstructions;
    AnimatorInstruction spinBoxAnimatorInstruction;
};

} // namespace casino
