/*
 * Stages what follows a spin's stop: the scatter animations, then one diamond after another flown
 * onto the cells that the mutation turns wild, and last the continuation that ends the spin. The
 * staging is a chain of static routines that get the game, the set-up and the reveal template as
 * arguments, so they also run for a game that is not this component. They share one class-wide
 * flag, which doDiamondWilds raises before it starts the trigger loops and lowers after the last
 * diamond; the loops run until they see it lowered.
 */
#include "games/ruru02/Ruru02.h"

#include "core/scene/Layers.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/base/Reset.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Ruru02, SlotBaseGame);
REGISTER_RESET(Ruru02);

void Ruru02::DiamondInfo::describe(Description<DiamondInfo>& type)
{
    type.field("diamondTemplate", &DiamondInfo::diamondTemplate)
        .field("leftDiamondStart", &DiamondInfo::leftDiamondStart)
        .field("rightDiamondStart", &DiamondInfo::rightDiamondStart)
        .field("diamondTweenTime", &DiamondInfo::diamondTweenTime);
}

void Ruru02::describe(Description<Ruru02>& type)
{
    type.field("diamondInfo", &Ruru02::diamondInfo).field("diamondRevealTemplate", &Ruru02::diamondRevealTemplate);
}

// The flag is static and outlives the game object, so a game torn down in mid-flight would
// otherwise leave it raised.
void Ruru02::resetStaticClassData()
{
    isFlyingInDiamonds = false;
}

void Ruru02::onCreate()
{
    SlotBaseGame::onCreate();
    // DiamondInfo is passed to the routines by value, but its pool is a shared handle: each copy
    // takes from and returns to this one pool.
    diamondInfo.diamondPool = TriggerWildFlights::poolOf(diamondInfo.diamondTemplate);
}

void Ruru02::reelsStoppedCallback()
{
    // The base class's handling of the stop is held back in the continuation, so it runs after the
    // staging and not beside it.
    StartCoroutine(doDiamondWilds(
        this, diamondInfo, {this, [this] { SlotBaseGame::reelsStoppedCallback(); }}, diamondRevealTemplate));
}

Routine Ruru02::doScatterSymbolAnimations(Ref<ReelGame> reelGame)
{
    // A spin without a credit outcome returns here and so skips the wait as well.
    if (!reelGame->outcome || !reelGame->outcome->isCredit)
        co_return;
    TriggerWildFlights::animateInView(reelGame, TriggerWildFlights::SCATTER);
    co_yield RuxoWaitForSeconds(SCATTER_ANIMATION_WAIT);
}

Routine Ruru02::doDiamondWilds(
    Ref<ReelGame> reelGame, DiamondInfo diamondInfo, Continuation callback, Ref<SceneObject> revealTemplate)
{
    co_yield reelGame->StartCoroutine(doScatterSymbolAnimations(reelGame));
    // The callback goes along because, without a mutation to stage, this routine leaves without
    // calling it; calling it here too would end the spin twice.
    const Shared<StandardMutation> mutation =
        TriggerWildFlights::gridToStage(reelGame, callback, DIAMOND_SHIMMER_SOUND);
    if (!mutation)
        co_return;

    // Raised before the loops start, since a loop that found it lowered would have no reason to go
    // on.
    isFlyingInDiamonds = true;
    // Started but not awaited: the triggers animate beside the flights.
    for (const Shared<SlotSymbol>& trigger : TriggerWildFlights::symbolsInView(reelGame, TriggerWildFlights::TRIGGER))
        reelGame->StartCoroutine(playTWAnimationTillDiamondsDone(trigger, reelGame, revealTemplate));
    co_yield RuxoWaitForSeconds(TIME_BEFORE_START_DIAMONDS);

    // Each flight is awaited, so the diamonds never overlap. With the default tween time of 12
    // seconds, one target takes 12 + 1.25 = 13.25 seconds.
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation)) {
        co_yield reelGame->StartCoroutine(
            flyDiamondTo(reelGame, diamondInfo, target.reel, target.symbol, revealTemplate));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_DIAMONDS);
    }

    // Lets the trigger loops end and turn their own symbols; the wait after it leaves them time
    // before the spin goes on.
    isFlyingInDiamonds = false;
    co_yield RuxoWaitForSeconds(WAIT_AFTER_DIAMONDS);
    callback();
}

Routine Ruru02::flyDiamondTo(Ref<ReelGame> reelGame, DiamondInfo diamondInfo, int reel, Shared<SlotSymbol> target,
    Ref<SceneObject> revealTemplate)
{
    // Reel number 2 is still served from the left, 3 is the first from the right.
    const Ref<SceneObject> start = reel < 3 ? diamondInfo.leftDiamondStart : diamondInfo.rightDiamondStart;
    const Ref<SymbolAnimator> animator = target->getAnimator();
    // Without a start object or an animator there is no flight and no wait, but the symbol below
    // still turns wild, so the grid matches the outcome.
    const Ref<SceneObject> diamond = start && animator
        ? TriggerWildFlights::takeFlight(diamondInfo.diamondPool, reelGame->engine->getReelRootsAt(reel, -1, -1),
              start->transform()->position(), FLYING_DIAMOND_LOCAL_SCALE, Layers::ID_SLOT_FRAME)
        : nullptr;
    Ref<PlayingAudio> whoosh;
    if (diamond) {
        const Vec3 end = animator->transform()->position() + DIAMOND_END_POINT_OFFSET;
        whoosh = Audio::play(SPARKLY_WHOOSH_SOUND);
        // The end is a world position while the diamond hangs under a reel root, hence the tween
        // that is not local.
        Tween::moveTo(diamond, end, {.time = diamondInfo.diamondTweenTime, .ease = Ease::Linear, .local = false});
        co_yield RuxoWaitForSeconds(diamondInfo.diamondTweenTime);
        // Released only after a wait as long as the tween, as the next flight may take the same
        // instance.
        diamondInfo.diamondPool->releaseInstance(diamond);
    }
    TriggerWildFlights::turnWild(target, true, false);
    if (whoosh)
        Audio::stopSound(whoosh, WHOOSH_FADE_OUT);
    Audio::play(DIAMOND_TRANSFORM_SOUND);
    showReveal(reelGame, target, revealTemplate, {0, 0, 0});
}

Routine Ruru02::playTWAnimationTillDiamondsDone(
    Shared<SlotSymbol> twSymbol, Ref<ReelGame> reelGame, Ref<SceneObject> revealTemplate)
{
    // The flag is read through a pointer, which stays valid because the flag is static.
    co_yield reelGame->StartCoroutine(TriggerWildFlights::loopWhileFlying(twSymbol,
        {.flying = &isFlyingInDiamonds,
            .period = TW_DIAMOND_OUTCOME_ANIMATION_SHOW_TIME,
            .layer = Layers::ID_SLOT_FRAME}));
    TriggerWildFlights::turnWild(twSymbol, true, false);
    Audio::play(DIAMOND_TRANSFORM_SOUND);
    showReveal(reelGame, twSymbol, revealTemplate, TW_REVEAL_LOCAL_POSITION);
}

void Ruru02::showReveal(
    const Ref<ReelGame>& reelGame, const Shared<SlotSymbol>& symbol, const Ref<SceneObject>& revealTemplate, Vec3 at)
{
    const Ref<SymbolAnimator> animator = symbol->getAnimator();
    if (!revealTemplate || !animator)
        return;
    // The reveal becomes a child of the symbol's animator, so `at` is an offset from the symbol
    // and the reveal moves with it.
    const Ref<SceneObject> reveal = instantiate(revealTemplate, animator->transform());
    reveal->transform()->setLocalPosition(at);
    reveal->setActive(true);
    reelGame->StartCoroutine(destroyObjectAfterDelay(reveal, REVEAL_LIFETIME));
}

Routine Ruru02::destroyObjectAfterDelay(Ref<SceneObject> go, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    // The reveal can go together with its parent symbol during the wait.
    if (go)
        destroy(go);
}

} // namespace casino
