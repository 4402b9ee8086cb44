/*
 * Turns the grid's target cells, and then the triggers themselves, into wilds through coroutines
 * tied together by one flag and one counter. As a reel settles, its triggers get a sound and an
 * anticipation. Once the reels have stopped, a loop is started for each trigger and then an effect
 * for each target, with a pause after each start. Clearing isDoingTwAnimations lets the trigger
 * loops move on to their own change. The effect, reveal and trigger routines raise and lower
 * cellsStillChanging, and the stop callback plays its last sound only when that is back at zero.
 * Effects and reveals are borrowed from two caches built in onCreate.
 */
#include "slots/modules/triggerwild/TWFlyInLeftAndRightFeatureModule.h"

#include "core/Common.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "ui/effects/motion/MoveObjectAlongPath.h"

namespace casino {

REGISTER_COMPONENT(TWFlyInLeftAndRightFeatureModule, SlotModule);

namespace {

constexpr const char* TRIGGER_SYMBOL = "TW";
constexpr const char* FLYING_WILD = "TWWD";
constexpr float PATH_START_DISTANCE = 7;
constexpr float PATH_RISE = 3;

// The animator is required as well as the name, because callers animate the symbol at once. The
// null test comes first, so empty slots in a reel are simply passed over.
bool isTrigger(const Shared<SlotSymbol>& symbol)
{
    return symbol && symbol->hasAnimator() && symbol->serverName() == TRIGGER_SYMBOL;
}

} // namespace

void TWFlyInLeftAndRightFeatureModule::describe(Description<TWFlyInLeftAndRightFeatureModule>& type)
{
    using Module = TWFlyInLeftAndRightFeatureModule;
    type.field("twAnimationTemplate", &Module::twAnimationTemplate)
        .field("mutationRevealAnimTemplate", &Module::mutationRevealAnimTemplate)
        .field("TIME_BEFORE_START_TW_ANIMS", &Module::TIME_BEFORE_START_TW_ANIMS)
        .field("leftMotionStartLocation", &Module::leftMotionStartLocation)
        .field("rightMotionStartLocation", &Module::rightMotionStartLocation)
        .field("TW_MOVE_ALONG_TWEEN_TIME", &Module::TW_MOVE_ALONG_TWEEN_TIME)
        .field("TW_ANIMATION_TIME_1", &Module::TW_ANIMATION_TIME_1)
        .field("TW_ANIMATION_TIME_2", &Module::TW_ANIMATION_TIME_2)
        .field("TIME_BETWEEN_TW_ANIMATIONS", &Module::TIME_BETWEEN_TW_ANIMATIONS)
        .field("POST_MUTATION_WAIT", &Module::POST_MUTATION_WAIT)
        .field("TW_OUTCOME_ANIMATION_SHOW_TIME", &Module::TW_OUTCOME_ANIMATION_SHOW_TIME)
        .field("middleReelIndex", &Module::middleReelIndex)
        .field("shouldFlyInOnPath", &Module::shouldFlyInOnPath)
        .field("TW_INIT_SOUND_KEY", &Module::TW_INIT_SOUND_KEY)
        .field("TW_SYMBOL_REVEAL_SOUND_KEY", &Module::TW_SYMBOL_REVEAL_SOUND_KEY)
        .field("TW_MUTATE_SOUND_KEY", &Module::TW_MUTATE_SOUND_KEY)
        .field("TW_MUTATE_SOUND_DELAY_TIME", &Module::TW_MUTATE_SOUND_DELAY_TIME)
        .field("TW_FLY_IN_SOUND_KEY", &Module::TW_FLY_IN_SOUND_KEY)
        .field("TW_FLY_SOUND_DELAY_TIME", &Module::TW_FLY_SOUND_DELAY_TIME)
        .field("FINAL_TW_TRANSFORM_SOUND_KEY", &Module::FINAL_TW_TRANSFORM_SOUND_KEY)
        .field("FINAL_TW_TRANSFORM_SOUND_DELAY_TIME", &Module::FINAL_TW_TRANSFORM_SOUND_DELAY_TIME)
        .field("TW_SEQUENCE_END_SOUND_KEY", &Module::TW_SEQUENCE_END_SOUND_KEY)
        .field("TW_SEQUENCE_END_SOUND_DELAY_TIME", &Module::TW_SEQUENCE_END_SOUND_DELAY_TIME);
}

// The caches are built from the template fields, so those must be filled by now. The reveal cache
// is made even without a reveal template; playTWWDExplosionAnim tests the template before it
// touches that cache.
void TWFlyInLeftAndRightFeatureModule::onCreate()
{
    SlotModule::onCreate();
    twAnimationCacher = makeShared<SceneObjectCacher>(twAnimationTemplate);
    mutationRevealAnimCacher = makeShared<SceneObjectCacher>(mutationRevealAnimTemplate);
}

// Says only that some mutation exists, not that the first one carries a trigger grid. That is why
// both callbacks test hasGrid again before they use it.
bool TWFlyInLeftAndRightFeatureModule::hasMutations() const
{
    return reelGame->mutationManager && !reelGame->mutationManager->mutations.empty();
}

void TWFlyInLeftAndRightFeatureModule::playMapped(const std::string& key, float delay)
{
    Audio::play(Audio::soundMap(key), 1, 0, delay);
}

// Rows count from the bottom: with three visible symbols, row 0 is the lowest, row 2 the highest,
// and row 3 gives null. A reel or row out of range also gives null instead of failing, and both
// effect routines then leave that cell alone.
Shared<SlotSymbol> TWFlyInLeftAndRightFeatureModule::targetAt(int reelIndex, int row) const
{
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    if (!reels.hasIndex(reelIndex))
        return nullptr;
    const List<Shared<SlotSymbol>> symbols = reels[reelIndex]->visibleSymbolsBottomUp();
    return symbols.hasIndex(row) ? symbols[row] : nullptr;
}

Routine TWFlyInLeftAndRightFeatureModule::executeOnReelEndRollback(Shared<SlotReel> reel)
{
    if (!TriggerGrid::hasGrid(TriggerGrid::firstMutation(reelGame))) {
        logError(TriggerGrid::BROKEN_BACKEND_ERROR);
        co_return;
    }
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        if (!isTrigger(symbol))
            continue;
        playMapped(TW_INIT_SOUND_KEY);
        symbol->animateAnticipation();
    }
}

Routine TWFlyInLeftAndRightFeatureModule::executeOnReelsStoppedCallback()
{
    playMapped(TW_FLY_IN_SOUND_KEY, TW_FLY_SOUND_DELAY_TIME);
    const Shared<StandardMutation> mutation = TriggerGrid::firstMutation(reelGame);
    if (!TriggerGrid::hasGrid(mutation)) {
        logError(TriggerGrid::BROKEN_BACKEND_ERROR);
        co_return;
    }

    // Must be set before the trigger loops start, since they run only while it is true; set later,
    // a loop could find it false and go straight to its ending.
    isDoingTwAnimations = true;
    cellsStillChanging = 0;
    List<Shared<RuxoCoroutine>> triggers;
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    for (const Shared<SlotReel>& reel : reels) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbolsBottomUp()) {
            if (isTrigger(symbol))
                triggers.push_back(StartCoroutine(playTWAnimationTillDone(symbol)));
        }
    }
    // The triggers animate alone for this long before the first effect sets out.
    co_yield RuxoWaitForSeconds(TIME_BEFORE_START_TW_ANIMS);

    List<Shared<RuxoCoroutine>> effects;
    // The pause follows each start without waiting for that effect to end, so effects overlap when
    // they last longer than the pause. With a pause of 0.5 seconds and three targets, the third
    // starts about 1 second after the first.
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation)) {
        effects.push_back(StartCoroutine(shouldFlyInOnPath ? moveTWAnimationToTargetSymbol(target.reel, target.row)
                                                           : placeTWAnimationAndPlay(target.reel, target.row)));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_TW_ANIMATIONS);
    }
    // Every effect is awaited, not only the latest, and then every cell's own change.
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(effects));
    // The flag has to drop before the triggers are awaited: their loops end only on this flag, so
    // awaiting them first would never finish.
    isDoingTwAnimations = false;
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(triggers));
    // A flown-in effect starts its reveal without awaiting it, so the effects list can be done
    // while cells are still unchanged. The counter covers those reveals.
    while (cellsStillChanging > 0)
        co_yield nextFrame;
    playMapped(FINAL_TW_TRANSFORM_SOUND_KEY, FINAL_TW_TRANSFORM_SOUND_DELAY_TIME);
}

// Flies one pooled effect to the cell, then hands over to the reveal, which does the actual change
// of symbol. If the effect, its path mover or the target's animator is absent, the flight is
// skipped but the reveal still runs, so the cell turns wild either way.
Routine TWFlyInLeftAndRightFeatureModule::moveTWAnimationToTargetSymbol(int mutationReelIndex, int symbolIndex)
{
    const Shared<SlotSymbol> target = targetAt(mutationReelIndex, symbolIndex);
    if (!target)
        co_return;
    ++cellsStillChanging;
    // With middleReelIndex 2, reels 0 and 1 are reached from the left, and reel 2 and those after
    // it from the right.
    const bool fromLeft = mutationReelIndex < middleReelIndex;
    const Ref<SceneObject> effect = twAnimationCacher->getInstance();
    const Ref<MoveObjectAlongPath> mover = effect ? effect->component<MoveObjectAlongPath>() : nullptr;
    const Ref<SceneObject> targetObject = target->getAnimator() ? target->getAnimator()->sceneObject() : nullptr;
    if (effect && mover && targetObject) {
        effect->transform()->setParent(reelGame->transform());
        const Ref<SceneObject> start = fromLeft ? leftMotionStartLocation : rightMotionStartLocation;
        if (start)
            effect->transform()->setPosition(start->transform()->position());
        effect->setActive(true);
        effect->transform()->setLocalRotation({});
        // Pooled instances may have last flown from the other side, so rotation and scale are set
        // anew on each use. A negative x scale mirrors the effect for flights from the right.
        effect->transform()->setLocalScale(fromLeft ? Vec3{1, 1, 1} : TW_REVERSE_X_AXIS_LOCAL_SCALE);

        const Vec3 end = targetObject->transform()->position();
        // The path is worked out from the target, not from the start location objects. For a
        // target at x 1, y 2 reached from the left, the start is x -6, y 2 and the middle point x
        // -2.5, y 5, which makes an arc.
        const Vec3 startPoint = end + Vec3{fromLeft ? -PATH_START_DISTANCE : PATH_START_DISTANCE, 0, 0};
        const Vec3 middlePoint = {(end.x + startPoint.x) / 2, startPoint.y + PATH_RISE, startPoint.z};
        // The path is given as transforms, so its two computed points need scene objects of their
        // own. They must outlive the flight and are destroyed right after it; the third point is
        // the target's own transform and stays.
        const Ref<SceneObject> startObject = SceneObject::create("TW Path Start", reelGame->transform());
        const Ref<SceneObject> middleObject = SceneObject::create("TW Path Middle", reelGame->transform());
        startObject->transform()->setPosition(startPoint);
        middleObject->transform()->setPosition(middlePoint);
        co_yield StartCoroutine(mover->startAndWaitForObjectAlongPath(
            {startObject->transform(), middleObject->transform(), targetObject->transform()}, TW_MOVE_ALONG_TWEEN_TIME,
            !fromLeft, true));
        destroy(startObject);
        destroy(middleObject);
    }
    if (effect)
        twAnimationCacher->releaseInstance(effect);
    // Started before this routine gives its count back, so the reveal can add its own count first
    // and the total need not touch zero between flight and reveal.
    StartCoroutine(playTWWDExplosionAnim(target));
    --cellsStillChanging;
}

// The variant without a flight: the effect appears on the cell and this routine changes the symbol
// itself, without playTWWDExplosionAnim.
Routine TWFlyInLeftAndRightFeatureModule::placeTWAnimationAndPlay(int mutationReelIndex, int symbolIndex)
{
    const Shared<SlotSymbol> target = targetAt(mutationReelIndex, symbolIndex);
    const Ref<SceneObject> effect = twAnimationCacher->getInstance();
    if (!target)
        co_return;
    ++cellsStillChanging;
    if (effect) {
        const Ref<SceneObject> root = reelGame->engine->getReelRootsAt(mutationReelIndex, -1, 0);
        if (root)
            effect->transform()->setParent(root->transform(), Keep::Local);
        const Vec3 cell = target->transform() ? target->transform()->localPosition() : Vec3{};
        // Under the reel's root, x 0 puts the effect on the root's own x, while y and z come from
        // the symbol and so pick the row.
        effect->transform()->setLocalPosition({0, cell.y, cell.z});
        effect->setActive(true);
    }
    playMapped(TW_MUTATE_SOUND_KEY, TW_MUTATE_SOUND_DELAY_TIME);
    co_yield RuxoWaitForSeconds(TW_ANIMATION_TIME_1);
    target->mutateTo(FLYING_WILD);
    // The count drops as soon as the symbol is changed; the rest of the effect is only decoration.
    // The caller still awaits this whole routine through its effects list.
    --cellsStillChanging;
    co_yield RuxoWaitForSeconds(TW_ANIMATION_TIME_2);
    if (effect) {
        if (const Ref<Animator> animator = effect->component<Animator>()) {
            // Rewinds the current state to its beginning and gives the animator a frame to apply
            // it, so that the pooled instance does not show its last pose when it is next used.
            animator->play(animator->currentState().name(), 0, 0.0f);
            co_yield nextFrame;
        }
        twAnimationCacher->releaseInstance(effect);
    }
}

// Shared by flown-to cells and by the triggers. Without a reveal template the symbol changes at
// once and the counter is left untouched. Otherwise the change falls TW_ANIMATION_TIME_1 into the
// reveal, whose remainder plays on over the new wild.
Routine TWFlyInLeftAndRightFeatureModule::playTWWDExplosionAnim(Shared<SlotSymbol> targetSymbol)
{
    if (!mutationRevealAnimTemplate) {
        targetSymbol->mutateTo(FLYING_WILD);
        co_return;
    }
    ++cellsStillChanging;
    const Ref<SceneObject> reveal = mutationRevealAnimCacher->getInstance();
    reveal->transform()->setParent(reelGame->transform());
    if (const Ref<SymbolAnimator> animator = targetSymbol->getAnimator())
        reveal->transform()->setPosition(animator->transform()->position());
    reveal->setActive(true);
    playMapped(TW_MUTATE_SOUND_KEY, TW_MUTATE_SOUND_DELAY_TIME);
    co_yield RuxoWaitForSeconds(TW_ANIMATION_TIME_1);
    targetSymbol->mutateTo(FLYING_WILD);
    --cellsStillChanging;
    co_yield RuxoWaitForSeconds(TW_ANIMATION_TIME_2);
    mutationRevealAnimCacher->releaseInstance(reveal);
}

Routine TWFlyInLeftAndRightFeatureModule::playTWAnimationTillDone(Shared<SlotSymbol> twSymbol)
{
    // This count is held until the trigger's own reveal is over, on top of the one that reveal
    // takes for itself.
    ++cellsStillChanging;
    playMapped(TW_SYMBOL_REVEAL_SOUND_KEY);
    // The flag is looked at once per show time, so a trigger finishes its current round first.
    // With a show time of 2 seconds, a flag cleared at 3 seconds ends the loop at 4.
    while (isDoingTwAnimations) {
        twSymbol->animateAnticipation();
        // The animator is fetched and raised to the overlay layer on each round, not just once, so
        // one that was replaced in the meantime is raised too. After the loop the layer is put
        // back.
        if (const Ref<SymbolAnimator> animator = twSymbol->getAnimator())
            CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS_OVERLAY);
        co_yield RuxoWaitForSeconds(TW_OUTCOME_ANIMATION_SHOW_TIME);
    }
    if (const Ref<SymbolAnimator> animator = twSymbol->getAnimator())
        CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS);
    twSymbol->animateOutcome();
    co_yield RuxoWaitForSeconds(POST_MUTATION_WAIT);
    playMapped(TW_SEQUENCE_END_SOUND_KEY, TW_SEQUENCE_END_SOUND_DELAY_TIME);
    // Awaited here, unlike after a flight, so the caller's wait on the triggers includes the whole
    // reveal.
    co_yield StartCoroutine(playTWWDExplosionAnim(twSymbol));
    --cellsStillChanging;
}

} // namespace casino
