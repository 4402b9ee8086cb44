/*
 * Plays the end of each base game spin and the change into and out of the free spins. When the
 * reels stop, a bonus first plays its effects and the ice transition, then the bear opens the iced
 * winning wilds, and then snowballs fly if there are trigger mutations; the base class's callback
 * comes last. The snowball routines are static and share two lists, one of idle snowballs kept for
 * reuse and one of those in flight, and the throwing routine goes on only when the second is
 * empty.
 */
#include "games/lls07/Lls07.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "core/scene/pools/ObjectPools.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Lls07, SlotBaseGame);
REGISTER_RESET(Lls07);

void Lls07::describe(Description<Lls07>& type)
{
    type.field("twSnowballSymbolTemplate", &Lls07::twSnowballSymbolTemplate)
        .field("baseGameBkg", &Lls07::baseGameBkg)
        .field("baseGameBkgEffects", &Lls07::baseGameBkgEffects)
        .field("freeSpinsBkg", &Lls07::freeSpinsBkg)
        .field("iceShatterTransitionAnim", &Lls07::iceShatterTransitionAnim);
}

void Lls07::resetStaticClassData()
{
    s_freeSnowballs.clear();
    s_displayedSnowballs.clear();
}

void Lls07::onDestroy()
{
    SlotBaseGame::onDestroy();
    // Idle snowballs hang under this game's reels, or were handed to it by the free spins, so they
    // go with it; the static pool must not hold on to them.
    s_freeSnowballs.clear();
}

void Lls07::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Lls07::reelsStoppedCoroutine()
{
    if (outcome->isBonus()) {
        co_yield StartCoroutine(doPlayBonusAcquiredEffects());
        co_yield StartCoroutine(doFreeSpinsTransition());
    }
    doSpecialWildMutations(this, outcomeDisplayController, outcome);
    // Exactly one of two paths ends the spin: without mutations the base callback is called here,
    // otherwise doSnowballWilds gets it as a continuation. Calling it in both places would end the
    // spin twice.
    if (!TriggerWildFlights::hasMutations(this)) {
        SlotBaseGame::reelsStoppedCallback();
        co_return;
    }
    StartCoroutine(
        doSnowballWilds(this, {this, [this] { SlotBaseGame::reelsStoppedCallback(); }}, twSnowballSymbolTemplate));
}

Routine Lls07::onBonusGameEndedCorroutine()
{
    // The base class's ending is awaited first; only then are the transition's changes undone.
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
    if (baseGameBkg)
        baseGameBkg->setActive(true);
    if (baseGameBkgEffects)
        baseGameBkgEffects->setActive(true);
    if (freeSpinsBkg)
        freeSpinsBkg->setActive(false);
    setReelsActive(true);
}

void Lls07::setReelsActive(bool active)
{
    for (int reel = 0; reel < engine->getReelArray().count(); ++reel) {
        if (const Ref<SceneObject> root = getReelRootsAt(reel, -1, -1))
            root->setActive(active);
    }
}

void Lls07::doSpecialWildMutations(const Ref<ReelGame>& reelGame,
    const Ref<OutcomeDisplayController>& outcomeDisplayController, const Shared<SlotOutcome>& outcome)
{
    (void)reelGame;
    if (!outcomeDisplayController || !outcome)
        return;
    int revealed = 0;
    for (const Shared<SlotSymbol>& symbol : outcomeDisplayController->getSetOfWinningSymbols(outcome)) {
        if (!symbol || !containsText(symbol->name, "WD") || symbol->isWildShowing())
            continue;
        symbol->showWild();
        Audio::play(BEAR_BREAKS_ICE_SOUND);
        // The roar starts with the second reveal: three iced wilds give three breaking sounds and
        // two roars, one wild gives no roar.
        if (++revealed > 1)
            Audio::play(BEAR_ROAR_SOUND, BEAR_ROAR_VOLUME);
    }
}

void Lls07::turnToTrigger(const Shared<SlotSymbol>& symbol)
{
    symbol->mutateTo(TRIGGER_SYMBOL, {}, true, false, false);
    symbol->showWild();
}

Routine Lls07::doSnowballWilds(
    Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback, Ref<SceneObject> snowballTemplate)
{
    const Shared<StandardMutation> mutation = TriggerGrid::firstMutation(reelGame);
    Shared<SlotSymbol> twSymbol;
    // The scan runs from the bottom, so with two triggers on the reel the lower one throws. Only a
    // symbol with an animator will do, since the flight starts from the animator's position.
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsBottomUpAt(THROWING_REEL)) {
        if (symbol && symbol->hasAnimator() && symbol->info() && symbol->info()->name == TRIGGER_SYMBOL) {
            twSymbol = symbol;
            break;
        }
    }
    const Ref<SceneObject> throwingRoot = reelGame->getReelRootsAt(THROWING_REEL, -1, -1);

    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation)) {
        // With no trigger to throw from, the cells turn where they stand.
        if (!twSymbol || !throwingRoot) {
            turnToTrigger(target.symbol);
            continue;
        }
        // The flight is not awaited, only the 0.25 seconds between launches, so flights of 0.666
        // seconds overlap: the third snowball leaves at about 0.5 seconds, before the first has
        // landed.
        reelGame->StartCoroutine(
            playSnowballAnimation(throwingRoot->transform(), twSymbol, target.symbol, snowballTemplate));
        co_yield RuxoWaitForSeconds(SNOWBALL_STAGGER_TIME);
    }
    while (!s_displayedSnowballs.empty())
        co_yield nextFrame;

    if (twSymbol)
        twSymbol->showWild();
    co_yield RuxoWaitForSeconds(SNOWBALL_STAGGER_TIME);
    // Reached with no targets or no thrower too; a path that left before this line would leave the
    // spin without its end.
    gameReelStoppedCallback();
}

Routine Lls07::playSnowballAnimation(Ref<Transform> parentTransform, Shared<SlotSymbol> twSymbol,
    Shared<SlotSymbol> targetSymbol, Ref<SceneObject> snowballTemplate)
{
    // A pooled snowball that went with the game it was under has already left the pool.
    const Ref<SceneObject> snowball = ObjectPools::takeFromPool(s_freeSnowballs, snowballTemplate);
    const Ref<SymbolAnimator> from = twSymbol->getAnimator();
    const Ref<SymbolAnimator> to = targetSymbol->getAnimator();
    // The target still has to turn wild when nothing can fly. Such a flight never enters the
    // displayed list, so the waiting throw is not held up by it.
    if (!snowball || !from || !to) {
        turnToTrigger(targetSymbol);
        co_return;
    }

    snowball->transform()->setParent(parentTransform);
    snowball->transform()->setPosition(from->transform()->position());
    CommonSceneObject::setLayerRecursively(snowball, Layers::ID_SLOT_OVERLAY, -1);
    snowball->setActive(true);
    s_displayedSnowballs.push_back(snowball);

    const Ref<Animator> animator = snowball->component<Animator>();
    if (animator)
        animator->play(SNOWBALL_ANIMATION_NAME);
    Audio::play(SNOWBALL_LAUNCH_SOUND);
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(snowball, to->transform()->position(), {.time = SNOWBALL_MOVE_TIME, .ease = Ease::Linear}));

    Audio::play(SNOWBALL_LANDS_SOUND);
    turnToTrigger(targetSymbol);
    // The target turns on landing, but the snowball's own animation may run longer, so the
    // snowball goes back to the pool only at the idle state. Checking it each frame ends the wait
    // if it is destroyed under way.
    while (snowball && animator && !animator->isInState(ANIM_NOT_ANIMATING, 0))
        co_yield nextFrame;
    std::erase(s_displayedSnowballs, snowball);
    if (snowball)
        ObjectPools::returnToPool(s_freeSnowballs, snowball);
}

void Lls07::unparentSnowballs()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    for (const Ref<SceneObject>& snowball : s_freeSnowballs) {
        if (snowball && baseGame)
            snowball->transform()->setParent(baseGame->transform());
    }
    if (!baseGame)
        s_freeSnowballs.clear();
}

Routine Lls07::doFreeSpinsTransition()
{
    if (!iceShatterTransitionAnim) {
        setReelsActive(false);
        co_return;
    }
    const Ref<SceneObject> shatter = iceShatterTransitionAnim->sceneObject();
    // The animation is started on a hidden layer and shown only once the animator has left its
    // idle state. Without this wait the later loop, which waits for the same state to return,
    // could end at once.
    CommonSceneObject::setLayerRecursively(shatter, Layers::ID_HIDDEN, -1);
    shatter->setActive(true);
    iceShatterTransitionAnim->play(ICE_SHATTER_TRANSITION_INTRO_ANIM_NAME);
    while (iceShatterTransitionAnim->isInState(ANIM_NOT_ANIMATING, 0))
        co_yield nextFrame;

    Audio::play(ICE_TRANSITION_START_SOUND);
    CommonSceneObject::setLayerRecursively(shatter, Layers::ID_SLOT_OVERLAY, -1);
    co_yield RuxoWaitForSeconds(ICE_SHATTER_INTRO_TIME);

    // Reels and backgrounds change one second after the ice appears and before the shatter is
    // switched off further down.
    setReelsActive(false);
    if (baseGameBkg)
        baseGameBkg->setActive(false);
    if (baseGameBkgEffects)
        baseGameBkgEffects->setActive(false);
    if (freeSpinsBkg)
        freeSpinsBkg->setActive(true);
    co_yield RuxoWaitForSeconds(SHATTER_SOUND_DELAY);

    Audio::play(ICE_TRANSITION_END_SOUND);
    while (!iceShatterTransitionAnim->isInState(ANIM_NOT_ANIMATING, 0))
        co_yield nextFrame;
    shatter->setActive(false);
    co_yield RuxoWaitForSeconds(AFTER_ICE_SHATTER_WAIT_TIME);
}

} // namespace casino
