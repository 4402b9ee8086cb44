/*
 * Plays the flights of won free spins to the spin counter and moves the spins from
 * numberOfSpinsToAdd to the game's remaining spins. That field must be set before
 * doAdditionalEffects starts. Each step adds one spin on arrival, and whatever is left at the end
 * is added in one go, so the total is right however many steps there are.
 */
#include "slots/display/AnimatorFreespinEffect.h"

#include "bonus/BonusSpinPanel.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/games/FreeSpinGame.h"
#include "ui/animation/TweenInstruction.h"

namespace casino {

REGISTER_COMPONENT(AnimatorFreespinEffect, RuxoCoroutineBehaviour);

void AnimatorFreespinEffect::describe(Description<AnimatorFreespinEffect>& type)
{
    type.field("EFFECT_WAIT_TIME", &AnimatorFreespinEffect::EFFECT_WAIT_TIME)
        .field("tweenInstructions", &AnimatorFreespinEffect::tweenInstructions)
        .field("spinBoxAnimatorInstruction", &AnimatorFreespinEffect::spinBoxAnimatorInstruction);
}

Routine AnimatorFreespinEffect::doAdditionalEffects()
{
    const Ref<SceneObject> counter = BonusSpinPanel::instance()->spinCountLabel->sceneObject();
    for (int i = 0; i < tweenInstructions.count(); ++i) {
        // Steps fly at the same time unless one asks to be waited for; then the next starts only
        // after its spin is counted.
        const Shared<TweenInstruction> step = tweenInstructions[i];
        step->MoveDestinationGO = counter;
        StartCoroutine(step->executeTween());
        // The tween itself isn't awaited. The counter follows the same clock: a delay of 0.5 and a
        // time of 1 add the spin after 1.5 seconds.
        const Shared<RuxoCoroutine> arrival = StartCoroutine(waitThenIncrementSpinsNumber(step->delay + step->time));
        if (step->shouldWaitToComplete)
            co_yield arrival;
    }

    const AnimatorInstruction& box = spinBoxAnimatorInstruction;
    if (box.animator) {
        co_yield RuxoWaitForSeconds(box.DELAY_TIME);
        box.animator->transform()->setPosition(counter->transform()->position());
        box.animator->play(box.ANIMATION_NAME);
    }
    co_yield RuxoWaitForSeconds(box.animator ? box.POST_START_ANIMATION_WAIT : EFFECT_WAIT_TIME);

    // Spins that no step carried, or that are still on their way, are the player's all the same.
    addSpins(numberOfSpinsToAdd);
}

Routine AnimatorFreespinEffect::waitThenIncrementSpinsNumber(float wait)
{
    co_yield RuxoWaitForSeconds(wait);
    // Nothing is left when there are more steps than spins, or when the effect's end has already
    // added the rest. Without this check a late arrival would add a spin too many.
    if (numberOfSpinsToAdd <= 0)
        co_return;
    Audio::play(Audio::soundMap("freespin_spins_added_increment"));
    addSpins(1);
}

void AnimatorFreespinEffect::addSpins(int count)
{
    const Held<FreeSpinGame> game = FreeSpinGame::instance();
    // Both counts change together, so their sum stays the same: with 5 spins and 3 arrivals, the
    // last call adds 2.
    numberOfSpinsToAdd -= count;
    game->setNumberOfFreespinsRemaining(game->numberOfFreespinsRemaining() + count);
}

} // namespace casino
