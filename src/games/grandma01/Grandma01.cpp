/*
 * Holds back the base class's handling of the reel stop until the wild staging is over.
 * `doSleighWilds` sets the triggers looping, launches one sleigh per target cell, then lowers the
 * shared `isFlyingInSleighs` flag, which lets the triggers finish and turn as well. The coroutines
 * that turn symbols are gathered in one list, and the spin goes on when all of them have ended.
 * The routines are static and get the game and its `Sleighs` as arguments, so another game class
 * can run them.
 */
#include "games/grandma01/Grandma01.h"

#include "core/Common.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/base/Reset.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"
#include "ui/effects/motion/MoveObjectAlongPath.h"

namespace casino {

REGISTER_COMPONENT(Grandma01, SlotBaseGame);
REGISTER_RESET(Grandma01);

void Grandma01::SleighInfo::describe(Description<SleighInfo>& type)
{
    type.field("sleighTemplate", &SleighInfo::sleighTemplate)
        .field("leftSleighStart", &SleighInfo::leftSleighStart)
        .field("rightSleighStart", &SleighInfo::rightSleighStart)
        .field("sleighTweenTime", &SleighInfo::sleighTweenTime);
}

void Grandma01::describe(Description<Grandma01>& type)
{
    type.field("sleighInfo", &Grandma01::sleighInfo).field("mutationReveal", &Grandma01::mutationReveal);
}

// These values belong to the class and outlive a game object, so a flight cut short would
// otherwise leave the flag raised.
void Grandma01::resetStaticClassData()
{
    isFlyingInSleighs = false;
    mutationReelIndex = -1;
}

void Grandma01::onCreate()
{
    SlotBaseGame::onCreate();
    sleighs = sleighsOf(sleighInfo, mutationReveal, false);
}

// Copies the set-up, so a change to the game's own `sleighInfo` after this call doesn't reach the
// flights. `isFreeSpins` decides only whether the scatter step runs.
Grandma01::Sleighs Grandma01::sleighsOf(
    const SleighInfo& info, const Ref<SceneObject>& mutationReveal, bool isFreeSpins)
{
    return {.info = info,
        .mutationReveal = mutationReveal,
        .sleighPool = TriggerWildFlights::poolOf(info.sleighTemplate),
        .revealPool = TriggerWildFlights::poolOf(mutationReveal),
        .isFreeSpins = isFreeSpins};
}

void Grandma01::reelsStoppedCallback()
{
    // The base handling travels as the continuation; calling it here directly would let the spin
    // go on under the flying sleighs.
    StartCoroutine(doSleighWilds(this, sleighs, {this, [this] { SlotBaseGame::reelsStoppedCallback(); }}));
}

Routine Grandma01::playBonusAcquiredEffects()
{
    // The challenge is asked first, so an outcome with both flags set plays only the challenge
    // sound.
    if (outcome->isChallenge)
        Audio::play(CHALLENGE_BONUS_SOUND);
    else if (outcome->isGifting)
        Audio::play(FREESPIN_BONUS_SOUND);
    co_yield StartCoroutine(SlotBaseGame::playBonusAcquiredEffects());
}

Routine Grandma01::doScatterSymbolAnimations(Ref<ReelGame> reelGame)
{
    if (!reelGame->outcome || !reelGame->outcome->isCredit)
        co_return;
    TriggerWildFlights::animateInView(reelGame, TriggerWildFlights::SCATTER);
    // The same sound is queued twice, at 0.3 and 0.9 seconds, both inside the 1.5 second wait
    // below.
    Audio::play(SCATTER_SOUND, 1, 0, SCATTER_SYMBOL_DELAY_1);
    Audio::play(SCATTER_SOUND, 1, 0, SCATTER_SYMBOL_DELAY_2);
    co_yield RuxoWaitForSeconds(SCATTER_ANIMATION_WAIT);
}

// The arguments are taken by value because the coroutine runs on long after its caller has
// returned.
Routine Grandma01::doSleighWilds(Ref<ReelGame> reelGame, Sleighs sleighs, Continuation callback)
{
    if (!sleighs.isFreeSpins)
        co_yield reelGame->StartCoroutine(doScatterSymbolAnimations(reelGame));
    // When this gives null, the routine leaves without calling `callback` itself; that case rests
    // with `gridToStage`, which is handed it for the purpose.
    const Shared<StandardMutation> mutation =
        TriggerWildFlights::gridToStage(reelGame, callback, REINDEER_FLY_IN, SLEIGH_FLY_DELAY_TIME);
    if (!mutation)
        co_return;

    // The flag has to be up before the trigger routines start, since their loops run only as long
    // as it is.
    isFlyingInSleighs = true;
    List<Shared<RuxoCoroutine>> changes;
    for (const Shared<SlotSymbol>& trigger : TriggerWildFlights::symbolsInView(reelGame, TriggerWildFlights::TRIGGER))
        changes.push_back(reelGame->StartCoroutine(playTWAnimationTillSleighsDone(reelGame, trigger, sleighs)));
    co_yield RuxoWaitForSeconds(TIME_BEFORE_START_DIAMONDS);

    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation)) {
        changes.push_back(launchSleigh(reelGame, sleighs, target.reel, target.symbol));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_SLEIGHS);
    }

    // After the last launch the flag falls 0.3 + 1.5 = 1.8 seconds later, but that sleigh's cell
    // turns only after 2.5. Neither the flag nor the triggers tell that all cells are done, hence
    // the wait on the whole list.
    co_yield RuxoWaitForSeconds(POST_MUTATION_WAIT);
    isFlyingInSleighs = false;
    Audio::play(FINAL_TRANSFORM);
    // The triggers and the landing cells all turn before the wins are looked at, and the spin goes on only once.
    co_yield reelGame->StartCoroutine(Common::waitForCoroutinesToEnd(changes));
    callback();
}

// The returned coroutine turns the cell and is started in every case. A missing animator, start
// point, sleigh or mover costs only the flight, never the wild.
Shared<RuxoCoroutine> Grandma01::launchSleigh(
    const Ref<ReelGame>& reelGame, const Sleighs& sleighs, int reel, const Shared<SlotSymbol>& target)
{
    mutationReelIndex = reel;
    // Reels 0 to 2 are served from the left; from reel 3 on the sleigh comes from the right,
    // mirrored by an x scale of -1.
    const bool fromLeft = reel < 3;
    const Ref<SymbolAnimator> animator = target->getAnimator();
    const Ref<SceneObject> start = fromLeft ? sleighs.info.leftSleighStart : sleighs.info.rightSleighStart;
    const Ref<SceneObject> sleigh = animator && start
        ? TriggerWildFlights::takeFlight(sleighs.sleighPool, reelGame->sceneObject(), start->transform()->position(),
              fromLeft ? FLYING_DIAMOND_LOCAL_SCALE : FLYING_DIAMOND_REVERSE_LOCAL_SCALE, Layers::ID_SLOT_FRAME)
        : nullptr;
    const Ref<MoveObjectAlongPath> mover = sleigh ? sleigh->component<MoveObjectAlongPath>() : nullptr;
    if (mover) {
        // The path is an arc through three points. For a cell at x 10, y 2 served from the left,
        // it starts at x 3, y 2, peaks at x 6.5, y 5 and ends on the cell's own transform.
        const Vec3 end = animator->transform()->position();
        const Vec3 startPoint = end + Vec3{fromLeft ? -PATH_START_DISTANCE : PATH_START_DISTANCE, 0, 0};
        const Ref<SceneObject> startObject = SceneObject::create("Sleigh Path Start", reelGame->transform());
        const Ref<SceneObject> middleObject = SceneObject::create("Sleigh Path Middle", reelGame->transform());
        startObject->transform()->setPosition(startPoint);
        middleObject->transform()->setPosition({(end.x + startPoint.x) / 2, startPoint.y + PATH_RISE, startPoint.z});
        mover->startObjectAlongPath({startObject->transform(), middleObject->transform(), animator->transform()},
            sleighs.info.sleighTweenTime, mutationReelIndex > 2, true);
        // The two helper points and the sleigh stay for 3.7 seconds, past the cell's change at
        // 2.5.
        reelGame->StartCoroutine(reelGame->waitThenDestroy(startObject, WAIT_TO_DESTROY_TIME));
        reelGame->StartCoroutine(reelGame->waitThenDestroy(middleObject, WAIT_TO_DESTROY_TIME));
    }
    if (sleigh) {
        reelGame->StartCoroutine(
            CommonSceneObject::waitThenReleaseObjectToCacher(sleigh, WAIT_TO_DESTROY_TIME, sleighs.sleighPool));
    }
    return reelGame->StartCoroutine(waitThenMutate(target, SLEIGH_RIDE_TIME));
}

// The sounds lead the change by 0.4 seconds: a delay of 2.5 plays them at 2.1 and turns the symbol
// at 2.5. The delay must not be shorter than that lead.
Routine Grandma01::waitThenMutate(Shared<SlotSymbol> symbol, float delay)
{
    co_yield RuxoWaitForSeconds(delay - SNOW_EXPLOSION_WAIT_TIME);
    Audio::play(FRUITCAKE_TRANSFORM_SOUND);
    Audio::play(GRANDMA_TRANSFORM_SOUND);
    co_yield RuxoWaitForSeconds(SNOW_EXPLOSION_WAIT_TIME);
    TriggerWildFlights::turnWild(symbol, true, false);
}

// Loops the trigger until the flag falls, then turns it half a second after the reveal effect
// starts. The closing half second counts too, as `doSleighWilds` waits for this routine to end.
Routine Grandma01::playTWAnimationTillSleighsDone(Ref<ReelGame> reelGame, Shared<SlotSymbol> twSymbol, Sleighs sleighs)
{
    co_yield reelGame->StartCoroutine(TriggerWildFlights::loopWhileFlying(twSymbol,
        {.flying = &isFlyingInSleighs,
            .period = TW_DIAMOND_OUTCOME_ANIMATION_SHOW_TIME,
            .layer = Layers::ID_SLOT_FRAME}));

    const Ref<SymbolAnimator> animator = twSymbol->getAnimator();
    if (animator) {
        if (const Ref<SceneObject> reveal = TriggerWildFlights::takeFlight(sleighs.revealPool, reelGame->sceneObject(),
                animator->transform()->position(), Vec3::one(), Layers::ID_SLOT_FRAME)) {
            // The effect goes back to its pool from a coroutine of its own, since its 2 seconds
            // outlast what is left of this routine.
            reelGame->StartCoroutine(
                CommonSceneObject::waitThenReleaseObjectToCacher(reveal, LAST_MUTATE_DESTROY_WAIT, sleighs.revealPool));
        }
    }
    Audio::play(FRUITCAKE_TRANSFORM_SOUND);
    Audio::play(GRANDMA_TRANSFORM_SOUND);
    co_yield RuxoWaitForSeconds(LAST_MUTATE_WAIT);
    TriggerWildFlights::turnWild(twSymbol, true, false);
    co_yield RuxoWaitForSeconds(LAST_MUTATE_WAIT);
}

} // namespace casino
