/*
 * Sets up the machine's forced outcomes and, when the reels stop on a bonus, plays the way into
 * it. reelsStoppedRoutine waits for the acquired effects, the transition animation and its sounds
 * in turn, and then lets the common reel-stop handling go on. A spin without a bonus goes straight
 * to that handling.
 */
#include "games/wendrith01/Wendrith01.h"

#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Wendrith01, MechanicalReelGame);

namespace {

constexpr float VO_DELAY = 1;
constexpr float SECOND_SOUND_DELAY = 3;
// Counted from the start of the sounds: the second one begins at 3 seconds, so it has 1.3 seconds
// before the game moves on.
constexpr float TRANSITION_SOUNDS_LENGTH = 4.3f;

} // namespace

void Wendrith01::describe(Description<Wendrith01>& type)
{
    type.field("transitionEffect", &Wendrith01::transitionEffect).field("shroud", &Wendrith01::shroud);
}

void Wendrith01::onCreate()
{
    MechanicalReelGame::onCreate();
    addForced(anticipationTop, "wendrith01", ANTICIPATION_TIER, {14, 23, 25});
    addForced(anticipationMiddle, "wendrith01", ANTICIPATION_TIER, {15, 23, 25});
    addForced(anticipationBottom, "wendrith01", ANTICIPATION_TIER, {16, 23, 25});
    addForced(W1, "wendrith01", ANTICIPATION_TIER, {22, 3, 14});
    addForced(W2, "wendrith01", ANTICIPATION_TIER, {22, 35, 14});
    addForced(W3, "wendrith01", ANTICIPATION_TIER, {22, 35, 52});
    addForced(RP1, "wendrith01", ANTICIPATION_TIER, {24, 3, 14});
}

List<const ForcedOutcomeTable*> Wendrith01::forcedKeys() const
{
    // These point at members of this object, so they hold as long as it lives. A table filled in
    // onCreate has to be listed here as well.
    return {&anticipationTop, &anticipationMiddle, &anticipationBottom, &W1, &W2, &W3, &RP1};
}

void Wendrith01::afterReelsStopped()
{
    // This returns at the routine's first wait, so on a bonus the common handling runs seconds
    // later.
    StartCoroutine(reelsStoppedRoutine());
}

Routine Wendrith01::reelsStoppedRoutine()
{
    if (outcome->isBonus()) {
        co_yield StartCoroutine(doPlayBonusAcquiredEffects());
        if (shroud)
            shroud->setActive(true);
        if (transitionEffect) {
            transitionEffect->play(TRANSITION_ANIMATION);
            co_yield StartCoroutine(CommonAnimation::waitForAnimDur(transitionEffect));
        }
        Audio::play(TRANSITION_SOUND1, 1);
        Audio::play(TRANSITION_VO, 1, 0, VO_DELAY);
        Audio::play(TRANSITION_SOUND2, 1, 0, SECOND_SOUND_DELAY);
        co_yield RuxoWaitForSeconds(TRANSITION_SOUNDS_LENGTH);
    }
    SlotBaseGame::reelsStoppedCallback();
    // Taken off after the callback, so that the reels stay covered until the callback has
    // returned.
    if (shroud)
        shroud->setActive(false);
}

} // namespace casino
