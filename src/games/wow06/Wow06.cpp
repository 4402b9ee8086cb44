/*
 * Stages the dragon fire that turns cells wild after the reels stop, and holds back the end of the
 * spin until it is over. The stop handler hands the base class's own handling to doAnimationWilds
 * as a continuation; that routine plays the scatters, breathes the fire, starts a burnSymbol for
 * each named cell and then calls it. The staging routines are static and take the game and its
 * dragons as arguments, so the free spins can use them too. They share the flag isBreathingInFire,
 * which keeps the triggers looping.
 */
#include "games/wow06/Wow06.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Reset.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Wow06, SlotBaseGame);
REGISTER_RESET(Wow06);

void Wow06::describe(Description<Wow06>& type)
{
    type.field("leftDragonAnimator", &Wow06::leftDragonAnimator)
        .field("rightDragonAnimator", &Wow06::rightDragonAnimator);
}

void Wow06::resetStaticClassData()
{
    // The flag is static and outlives a single game, so a fire cut short could otherwise leave it
    // set and silence the landings in handleSpecificReelStop.
    isBreathingInFire = false;
}

void Wow06::reelsStoppedCallback()
{
    // The base's handling of the stop is passed on rather than called here, because the spin must
    // not end before the staging has.
    StartCoroutine(doAnimationWilds(this, {this, [this] { SlotBaseGame::reelsStoppedCallback(); }}, nullptr,
        leftDragonAnimator, rightDragonAnimator));
}

Routine Wow06::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // The fire's own landings are the fire's to show.
    if (!isBreathingInFire)
        animateLandedTriggers(stoppedReel);
    co_return;
}

void Wow06::animateLandedTriggers(const Shared<SlotReel>& stoppedReel)
{
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        const Ref<SymbolAnimator> animator = symbol ? symbol->getAnimator() : nullptr;
        if (!animator || !animator->info || animator->info->name != TriggerWildFlights::TRIGGER)
            continue;
        Audio::play(TW_SOUND);
        symbol->animateOutcome();
    }
}

Routine Wow06::doScatterSymbolAnimations(Ref<ReelGame> reelGame)
{
    if (!reelGame->outcome || !reelGame->outcome->isCredit)
        co_return;
    TriggerWildFlights::animateInView(reelGame, TriggerWildFlights::SCATTER);
    co_yield RuxoWaitForSeconds(SCATTER_ANIMATION_WAIT);
}

Routine Wow06::doAnimationWilds(Ref<ReelGame> reelGame, Continuation callback, Ref<SceneObject> unusedTemplate,
    Ref<Animator> leftDragonAnimator, Ref<Animator> rightDragonAnimator)
{
    co_yield reelGame->StartCoroutine(doScatterSymbolAnimations(reelGame));
    // The callback goes along because this routine returns without calling it when there is no
    // mutation to show; calling it here as well would end the spin twice.
    const Shared<StandardMutation> mutation = TriggerWildFlights::gridToStage(reelGame, callback);
    if (!mutation)
        co_return;

    // Set before the trigger loops start, since they run only while the flag is true.
    isBreathingInFire = true;
    Shared<SlotSymbol> twSymbol;
    for (const Shared<SlotSymbol>& trigger : TriggerWildFlights::symbolsInView(reelGame, TriggerWildFlights::TRIGGER)) {
        twSymbol = trigger;
        trigger->mutateTo(TW_LANDING, {}, true, true, false);
        reelGame->StartCoroutine(playTWAnimationTillAnimationDone(trigger, reelGame, unusedTemplate));
    }

    if (leftDragonAnimator)
        leftDragonAnimator->play(LEFT_DRAGON_ANIMATION);
    if (rightDragonAnimator)
        rightDragonAnimator->play(RIGHT_DRAGON_ANIMATION);
    Audio::play(FIRE_SOUND, 1, 0, FIRE_SOUND_DELAY);
    co_yield RuxoWaitForSeconds(TIME_BEFORE_START_ANIMATION);

    // The grid is indexed by reel, then by row from the bottom, and an empty name marks a cell
    // that does not burn. The reference stays valid over the waits because this routine holds the
    // mutation.
    const List<List<std::string>>& grid = mutation->triggerSymbolNames;
    for (int row = 0; row <= TOP_BURNING_ROW; ++row) {
        for (int reel = 0; reel < grid.count(); ++reel) {
            if (!grid[reel].hasIndex(row) || grid[reel][row].empty())
                continue;
            if (const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(reelGame, reel, row))
                reelGame->StartCoroutine(burnSymbol(symbol));
        }
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_MUTATION);
    }

    isBreathingInFire = false;
    // Burns overlap the rows: row 3 starts 0.75 seconds after row 0 and its burn of 0.65 ends at
    // 1.4, while the trigger turns at 4 x 0.25 + 0.5 = 1.5. Cutting this wait by more than 0.1
    // would turn the trigger before the last cells.
    co_yield RuxoWaitForSeconds(PRE_MUTATE_WAIT_TIME);
    // Without a trigger in view there is nothing left to turn.
    if (twSymbol)
        TriggerWildFlights::turnWild(twSymbol, true, false);
    if (leftDragonAnimator)
        leftDragonAnimator->play(LEFT_DRAGON_STILL);
    if (rightDragonAnimator)
        rightDragonAnimator->play(RIGHT_DRAGON_STILL);
    callback();
}

Routine Wow06::burnSymbol(Shared<SlotSymbol> symbol)
{
    // The flame is made by the game whose reel it burns on, which in play is the active one.
    const auto flame = makeShared<SlotSymbol>(symbol->reel ? symbol->reel->reelGame : ReelGame::activeGame());
    // The flame is a second symbol at the same index and reel, so the real one stays in place
    // underneath until the burn is over and turnWild changes it.
    flame->setupSymbol(TW_MUTATE, symbol->index, symbol->reel, {}, {}, false, true);
    if (const Ref<SceneObject> object = flame->sceneObject()) {
        CommonSceneObject::setLayerRecursively(object, Layers::ID_SLOT_FOREGROUND);
        object->setName("TWMutateTemp");
        object->transform()->setLocalPosition(object->transform()->localPosition() + Vec3{0, 0, -1});
    }
    flame->animateOutcome();
    co_yield RuxoWaitForSeconds(BURN_WAIT_TIME);
    // The flame's look goes back to the pool rather than growing it.
    flame->cleanUp();
    TriggerWildFlights::turnWild(symbol, true, false);
    Audio::play(TRANSFORM_SOUND);
}

Routine Wow06::playTWAnimationTillAnimationDone(
    Shared<SlotSymbol> twSymbol, Ref<ReelGame> reelGame, Ref<SceneObject> unusedTemplate)
{
    // The loop gets the flag's address rather than its value, so that clearing the flag in
    // doAnimationWilds ends it. The flag is static, so the pointer cannot dangle.
    co_yield reelGame->StartCoroutine(TriggerWildFlights::loopWhileFlying(
        twSymbol, {.flying = &isBreathingInFire, .period = TW_OUTCOME_ANIMATION_SHOW_TIME}));
}

} // namespace casino
