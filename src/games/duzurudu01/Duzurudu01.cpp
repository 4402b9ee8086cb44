/*
 * Turns symbols wild after the reels stop, and keeps two ambient animations going on timers.
 * reelsStoppedCallback starts doDuzuruduWilds, which animates the scatters, plays a fly-by and
 * turns the target cells one by one, holding back the base class's handling of the stop until that
 * is done. Trigger symbols animate alongside in their own coroutines and watch isFlyingInDiamonds,
 * so that flag must be set before they start and cleared after the last cell. update drives the
 * ambient part through two flags, which the ambient coroutines clear and later set again.
 */
#include "games/duzurudu01/Duzurudu01.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "games/ruru02/Ruru02.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Reset.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Duzurudu01, SlotBaseGame);
REGISTER_RESET(Duzurudu01);

void Duzurudu01::DuzuruduInfo::describe(Description<DuzuruduInfo>& type)
{
    type.field("duzuruduTemplate", &DuzuruduInfo::duzuruduTemplate)
        .field("duzuruduAnimator", &DuzuruduInfo::duzuruduAnimator)
        .field("animationName", &DuzuruduInfo::animationName);
}

void Duzurudu01::describe(Description<Duzurudu01>& type)
{
    type.field("duzuruduInfo", &Duzurudu01::duzuruduInfo)
        .field("duzuruduRevealTemplate", &Duzurudu01::duzuruduRevealTemplate)
        .field("ambientBirds", &Duzurudu01::ambientBirds)
        .field("ambientDuzuruduAnimator", &Duzurudu01::ambientDuzuruduAnimator)
        .field("duzuruduAnimLength", &Duzurudu01::duzuruduAnimLength)
        .field("MIN_WAIT_TIME_DUZURUDU", &Duzurudu01::MIN_WAIT_TIME_DUZURUDU)
        .field("MAX_WAIT_TIME_DUZURUDU", &Duzurudu01::MAX_WAIT_TIME_DUZURUDU)
        .field("MIN_WAIT_TIME_BIRDS", &Duzurudu01::MIN_WAIT_TIME_BIRDS)
        .field("MAX_WAIT_TIME_BIRDS", &Duzurudu01::MAX_WAIT_TIME_BIRDS)
        .field("shouldPlayBirds", &Duzurudu01::shouldPlayBirds)
        .field("shouldAnimateDuzurudu", &Duzurudu01::shouldAnimateDuzurudu)
        .field("hasMovedWingsIntoBackground", &Duzurudu01::hasMovedWingsIntoBackground);
}

// A fly-by cut off between setting and clearing the flag would leave it true, and the trigger
// symbols' loops go by it.
void Duzurudu01::resetStaticClassData()
{
    isFlyingInDiamonds = false;
}

// The base handler is passed along as a continuation instead of being called here, so that it does
// not run while symbols are still changing.
void Duzurudu01::reelsStoppedCallback()
{
    StartCoroutine(doDuzuruduWilds(
        this, duzuruduInfo, {this, [this] { SlotBaseGame::reelsStoppedCallback(); }}, duzuruduRevealTemplate));
}

void Duzurudu01::update()
{
    SlotBaseGame::update();
    // The coroutine clears its flag before its first wait and sets it again at its end, which
    // keeps a single run going at a time. The same holds for the flag below.
    if (shouldPlayBirds)
        StartCoroutine(playAndWaitBirds());
    if (shouldAnimateDuzurudu)
        StartCoroutine(playAndWaitDuzurudu());
}

Routine Duzurudu01::playAndWaitBirds()
{
    shouldPlayBirds = false;
    if (ambientBirds)
        ambientBirds->setActive(true);
    // The birds stay on for this whole random time. They are then off only until the next update
    // starts the routine again, so the switch is a restart rather than a pause.
    co_yield RuxoWaitForSeconds(Random::range(MIN_WAIT_TIME_BIRDS, MAX_WAIT_TIME_BIRDS));
    if (ambientBirds)
        ambientBirds->setActive(false);
    shouldPlayBirds = true;
}

Routine Duzurudu01::playAndWaitDuzurudu()
{
    // The wings are moved on the first run only; if the flag already starts out true, they are
    // left where they are.
    if (!hasMovedWingsIntoBackground) {
        if (reelGameBackground)
            reelGameBackground->setWingLayer(Layers::ID_SLOT_BACKGROUND);
        hasMovedWingsIntoBackground = true;
    }
    if (ambientDuzuruduAnimator)
        ambientDuzuruduAnimator->sceneObject()->setActive(true);
    shouldAnimateDuzurudu = false;
    co_yield RuxoWaitForSeconds(duzuruduAnimLength);
    if (ambientDuzuruduAnimator)
        ambientDuzuruduAnimator->sceneObject()->setActive(false);
    // Unlike the birds, the animator stays hidden during the random wait, so one cycle lasts
    // duzuruduAnimLength plus that wait.
    co_yield RuxoWaitForSeconds(Random::range(MIN_WAIT_TIME_DUZURUDU, MAX_WAIT_TIME_DUZURUDU));
    shouldAnimateDuzurudu = true;
}

Routine Duzurudu01::doScatterSymbolAnimations(Ref<ReelGame> reelGame)
{
    // Without a credit outcome this ends at once, and doDuzuruduWilds goes on with no scatter
    // wait.
    if (!reelGame->outcome || !reelGame->outcome->isCredit)
        co_return;
    TriggerWildFlights::animateInView(reelGame, TriggerWildFlights::SCATTER);
    Audio::play(Audio::soundMap(SCATTER_SYMBOL_ANIMATE));
    co_yield RuxoWaitForSeconds(SCATTER_ANIMATION_WAIT);
}

// The parameters are taken by value because the coroutine outlives the call: a reference to a
// temporary, such as the callback built in reelsStoppedCallback, would dangle after the first
// yield.
Routine Duzurudu01::doDuzuruduWilds(
    Ref<ReelGame> reelGame, DuzuruduInfo duzuruduInfo, Continuation callback, Ref<SceneObject> revealTemplate)
{
    co_yield reelGame->StartCoroutine(doScatterSymbolAnimations(reelGame));
    // gridToStage is given the callback as well. When it returns null this routine ends without
    // calling the callback itself; otherwise the call on the last line lets the reel stop go on.
    const Shared<StandardMutation> mutation = TriggerWildFlights::gridToStage(reelGame, callback);
    if (!mutation)
        co_return;

    // Set before the trigger loops are started, since they run only as long as it is true.
    isFlyingInDiamonds = true;
    for (const Shared<SlotSymbol>& trigger : TriggerWildFlights::symbolsInView(reelGame, TriggerWildFlights::TRIGGER))
        reelGame->StartCoroutine(playTWAnimationTillDuzuruduDone(trigger, reelGame, revealTemplate));
    co_yield RuxoWaitForSeconds(TIME_BEFORE_START_DIAMONDS);

    if (duzuruduInfo.duzuruduTemplate)
        duzuruduInfo.duzuruduTemplate->setActive(true);
    Audio::play(DUZURUDU_FLYBY_SOUND);
    // Without an animator the fly-by takes no time, and the cells start turning straight away.
    if (duzuruduInfo.duzuruduAnimator)
        co_yield reelGame->StartCoroutine(
            CommonAnimation::playAnimAndWait(duzuruduInfo.duzuruduAnimator, duzuruduInfo.animationName, 0, 0));
    if (duzuruduInfo.duzuruduTemplate)
        duzuruduInfo.duzuruduTemplate->setActive(false);

    // Each cell is waited for, so they turn one after another in the order that targetsOf gives.
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation))
        co_yield reelGame->StartCoroutine(turnCell(reelGame, target.reel, target.symbol, revealTemplate));

    // Releases the trigger symbols to turn wild themselves; the wait that follows gives them time
    // before the callback.
    isFlyingInDiamonds = false;
    co_yield RuxoWaitForSeconds(WAIT_AFTER_WILDS);
    callback();
}

Routine Duzurudu01::turnCell(
    Ref<ReelGame> reelGame, int reel, Shared<SlotSymbol> symbol, Ref<SceneObject> revealTemplate)
{
    // Reels 1 and 2 are swept in from the left, the rest from the right.
    const bool fromLeft = reel < 2;
    // reel counts from zero, so 0 and 1 take the left outcome and 2 and up the right one.
    symbol->mutateTo(fromLeft ? OUTCOME_LEFT : OUTCOME_RIGHT, {}, false, true, false);
    // Fetched after mutateTo, and once more after the wait, because the symbol's animator may no
    // longer be the same one.
    const Ref<SymbolAnimator> animator = symbol->getAnimator();
    // Moved to the overlay layer while the outcome plays, and put back on the reels layer before
    // the symbol turns wild.
    if (animator)
        CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_OVERLAY);
    symbol->animateOutcome();
    Audio::play(fromLeft ? LEFT_WHOOSH_SOUND : RIGHT_WHOOSH_SOUND);
    Audio::play(SYMBOL_MUTATION_SOUND, 1, 0, SYMBOL_MUTATION_DELAY);
    if (animator && revealTemplate) {
        const Ref<SceneObject> reveal = instantiate(revealTemplate, animator->transform());
        reveal->transform()->setLocalPosition({0, 0, 0});
        reveal->setActive(true);
        // Runs on its own, so the reveal can outlast this routine without holding up the next
        // cell.
        reelGame->StartCoroutine(CommonSceneObject::waitThenDestroy(reveal, REVEAL_LIFETIME));
    }
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_DIAMONDS);
    if (const Ref<SymbolAnimator> turned = symbol->getAnimator())
        CommonSceneObject::setLayerRecursively(turned->sceneObject(), Layers::ID_SLOT_REELS);
    TriggerWildFlights::turnWild(symbol, false, true);
}

Routine Duzurudu01::playTWAnimationTillDuzuruduDone(
    Shared<SlotSymbol> twSymbol, Ref<ReelGame> reelGame, Ref<SceneObject> revealTemplate)
{
    // The flag is passed by address, so the loop sees it change while running; the trigger turns
    // wild only after the loop has ended.
    co_yield reelGame->StartCoroutine(TriggerWildFlights::loopWhileFlying(twSymbol,
        {.flying = &isFlyingInDiamonds,
            .period = TW_DIAMOND_OUTCOME_ANIMATION_SHOW_TIME,
            .layer = Layers::ID_SLOT_REELS,
            .watchEachFrame = true}));
    TriggerWildFlights::turnWild(twSymbol, true, false);
    Audio::play(SYMBOL_MUTATION_SOUND);
    Ruru02::showReveal(reelGame, twSymbol, revealTemplate, TW_REVEAL_LOCAL_POSITION);
}

} // namespace casino
