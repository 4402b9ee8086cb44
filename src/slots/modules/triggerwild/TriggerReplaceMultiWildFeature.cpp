/*
 * Turns the cells of a trigger grid wild after the reels stop, behind falling drops when there is
 * a drop template. executePreReelsStopSpinning picks the spin's mutation and puts the decoys on
 * currentTeasersPlaying; the later hooks ask to run only while featureMutation is set.
 * executeOnReelsStoppedCallback adds a drop for each target to the same list, shuffles it and
 * starts one doWildDrop per entry, or one doWildMutate per target when there is no pool. It waits
 * for every change it started, then empties the list for the next spin.
 */
#include "slots/modules/triggerwild/TriggerReplaceMultiWildFeature.h"

#include "core/Common.h"
#include "core/collections/CommonDataStructures.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

REGISTER_COMPONENT(TriggerReplaceMultiWildFeature, SlotModule);

namespace {

constexpr const char* MUTATION_TYPE = "trigger_replace_multi";
constexpr const char* TRIGGER_SYMBOL = "TW";
constexpr const char* BASE_MUSIC = "reelspin_base";
constexpr float MUSIC_FADE_OUT = 2;
constexpr float START_VO_DELAY = 0.5f;

void playSound(const std::string& key, float delay = 0)
{
    // An empty key is silent, so the sounds that go through here can be left unset.
    if (!key.empty())
        Audio::play(Audio::tryConvertSoundKeyToMappedValue(key), 1, 0, delay);
}

/// Waits as long as the animated wild's template asks, read after the change.
float animatedWildDuration(const Shared<SlotSymbol>& symbol)
{
    const Shared<SymbolInfo> info = symbol->info();
    return info ? info->customAnimationDurationOverride : 0;
}

} // namespace

void TriggerReplaceMultiWildFeature::describe(Description<TriggerReplaceMultiWildFeature>& type)
{
    using Module = TriggerReplaceMultiWildFeature;
    type.field("teaserEffect", &Module::teaserEffect)
        .field("defaultTeaserPostion", &Module::defaultTeaserPostion)
        .field("teaseAnimation", &Module::teaseAnimation)
        .field("teaseAnimationLength", &Module::teaseAnimationLength)
        .field("minNumberOfTeasers", &Module::minNumberOfTeasers)
        .field("maxNumberOfTeasers", &Module::maxNumberOfTeasers)
        .field("TW_FEATURE_BG_SOUND", &Module::TW_FEATURE_BG_SOUND)
        .field("shouldPlayAsMusic", &Module::shouldPlayAsMusic)
        .field("TW_FEATURE_START_VO", &Module::TW_FEATURE_START_VO)
        .field("TW_LANDING_SOUND", &Module::TW_LANDING_SOUND)
        .field("PRE_WD_MUTATE_SOUND", &Module::PRE_WD_MUTATE_SOUND)
        .field("WD_MUTATE_SOUND", &Module::WD_MUTATE_SOUND)
        .field("POST_WD_MUTATE_SOUND", &Module::POST_WD_MUTATE_SOUND)
        .field("pauseBeforeWildMutates", &Module::pauseBeforeWildMutates)
        .field("pauseBetweenEachWildMutate", &Module::pauseBetweenEachWildMutate)
        .field("pauseAfterWildMutates", &Module::pauseAfterWildMutates)
        .field("pauseOnFeatureEnd", &Module::pauseOnFeatureEnd);
}

void TriggerReplaceMultiWildFeature::onCreate()
{
    SlotModule::onCreate();
    // Without a template the pool stays null, and that alone decides later whether the cells
    // change behind drops or directly.
    if (teaserEffect)
        teaserEffectCacher = makeShared<SceneObjectCacher>(teaserEffect);
}

TriggerReplaceMultiWildFeature::WildReplacementObject TriggerReplaceMultiWildFeature::recordFor(
    const Ref<SceneObject>& drop, const Shared<SlotSymbol>& symbol) const
{
    // Inactive children are searched too, because this runs before doWildDrop activates the drop.
    // Null is allowed for the animator: doWildDrop then skips the animation but still waits out
    // the fall.
    const List<Ref<Animator>> animators = drop->componentsInChildren<Animator>(Include::Inactive);
    return {drop, symbol, animators.empty() ? nullptr : animators.front()};
}

Routine TriggerReplaceMultiWildFeature::executePreReelsStopSpinning()
{
    // Cleared first, so that a spin without this mutation leaves it null and both later hooks
    // decline to run.
    featureMutation = nullptr;
    if (reelGame->mutationManager) {
        // The last one wins.
        for (const Shared<StandardMutation>& mutation : reelGame->mutationManager->standardMutations(MUTATION_TYPE))
            featureMutation = mutation;
    }
    if (teaserEffectCacher && featureMutation) {
        const int decoys = Random::range(minNumberOfTeasers, maxNumberOfTeasers);
        for (int decoy = 0; decoy < decoys; ++decoy) {
            const Ref<SceneObject> drop = teaserEffectCacher->getInstance();
            const int reel = Random::range(0, reelGame->getReelRootsLength());
            // A reel without a root leaves the drop under the parent it already has, and the
            // default position is then local to that one.
            if (const Ref<SceneObject> root = reelGame->getReelRootsAt(reel, -1, -1))
                drop->transform()->setParent(root->transform(), Keep::Local);
            drop->transform()->setLocalPosition(defaultTeaserPostion);
            // The null symbol is what marks a decoy: doWildDrop plays its fall and releases it
            // without touching a cell.
            currentTeasersPlaying.push_back(recordFor(drop, nullptr));
        }
    }
    co_yield nextFrame;
}

bool TriggerReplaceMultiWildFeature::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>&)
{
    return static_cast<bool>(featureMutation);
}

Routine TriggerReplaceMultiWildFeature::executeOnSpecificReelStop(Shared<SlotReel> stoppingReel)
{
    for (const Shared<SlotSymbol>& symbol : stoppingReel->visibleSymbolsBottomUp()) {
        // This works per symbol, not per reel: two triggers on one reel play the landing sound
        // twice and ask for the background sound or music twice.
        if (!symbol->hasAnimator() || !symbol->info() || symbol->info()->name != TRIGGER_SYMBOL)
            continue;
        playSound(TW_LANDING_SOUND);
        if (shouldPlayAsMusic)
            Audio::switchMusicKeyImmediate(TW_FEATURE_BG_SOUND, MUSIC_FADE_OUT);
        else
            playSound(TW_FEATURE_BG_SOUND);
    }
    co_yield nextFrame;
}

bool TriggerReplaceMultiWildFeature::needsToExecuteOnReelsStoppedCallback()
{
    return static_cast<bool>(featureMutation);
}

Routine TriggerReplaceMultiWildFeature::executeOnReelsStoppedCallback()
{
    playSound(TW_FEATURE_START_VO, START_VO_DELAY);
    co_yield RuxoWaitForSeconds(pauseBeforeWildMutates);
    playSound(PRE_WD_MUTATE_SOUND);

    List<Shared<RuxoCoroutine>> changes;
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, featureMutation)) {
        // Without a pool each change starts here in grid order, and the next follows after the
        // pause whether or not the last has finished. currentTeasersPlaying stays empty then, so
        // the drop loop further down does nothing.
        if (!teaserEffectCacher) {
            changes.push_back(StartCoroutine(doWildMutate(target.symbol)));
            co_yield RuxoWaitForSeconds(pauseBetweenEachWildMutate);
            continue;
        }
        const Ref<SceneObject> drop = teaserEffectCacher->getInstance();
        if (const Ref<SceneObject> reel = target.symbol->reel ? target.symbol->reel->getReelSceneObject() : nullptr)
            drop->transform()->setParent(reel->transform(), Keep::Local);
        // The symbol's local position is copied without conversion, so it is read against the
        // drop's parent, which is the reel's object when there is one.
        drop->transform()->setLocalPosition(target.symbol->transform()->localPosition());
        currentTeasersPlaying.push_back(recordFor(drop, target.symbol));
    }
    // The decoys went into the list before the targets, so without the shuffle they would all fall
    // first and give themselves away.
    CommonDataStructures::shuffleList(currentTeasersPlaying);
    for (int i = 0; i < currentTeasersPlaying.count(); ++i) {
        // Each drop starts one pause after the last without waiting for it to end. Five drops 0.25
        // seconds apart start within one second, so with a one-second fall the first lands as the
        // fifth begins.
        changes.push_back(StartCoroutine(doWildDrop(currentTeasersPlaying[i])));
        co_yield RuxoWaitForSeconds(pauseBetweenEachWildMutate);
    }

    co_yield RuxoWaitForSeconds(pauseAfterWildMutates);
    playSound(POST_WD_MUTATE_SOUND);
    co_yield RuxoWaitForSeconds(pauseOnFeatureEnd);
    // The pauses usually cover the last drops, but the wins must never be drawn on a cell still changing.
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(changes));
    if (shouldPlayAsMusic)
        Audio::switchMusicKeyImmediate(BASE_MUSIC, MUSIC_FADE_OUT);
    // Left in place, these records would be shuffled in and dropped again on the next spin,
    // although their objects have already gone back to the pool.
    currentTeasersPlaying.clear();
}

// The record is taken by value, so the running coroutine does not depend on the list entry it was
// started from.
Routine TriggerReplaceMultiWildFeature::doWildDrop(WildReplacementObject replacementObject)
{
    replacementObject.teaserObject->setActive(true);
    if (replacementObject.animator)
        replacementObject.animator->play(teaseAnimation);
    co_yield RuxoWaitForSeconds(teaseAnimationLength);
    // The cell changes only once the fall is over, so the old symbol stays in place while the drop
    // is on its way.
    if (const Shared<SlotSymbol> symbol = replacementObject.slotSymbol) {
        symbol->mutateTo(ANIMATED_WILD);
        symbol->animateAnticipation();
        playSound(WD_MUTATE_SOUND);
        co_yield RuxoWaitForSeconds(animatedWildDuration(symbol));
        symbol->mutateTo(FINAL_WILD);
    }
    // The drop is held until the final wild is in place: with a one-second fall and a wild that
    // asks for two seconds, it goes back after about three. A decoy goes back after one.
    teaserEffectCacher->releaseInstance(replacementObject.teaserObject);
}

// Makes the same change as doWildDrop, for use without a pool. The first mutation has to come
// before the wait, whose length is read from the animated wild's info and not from that of the
// symbol it replaced.
Routine TriggerReplaceMultiWildFeature::doWildMutate(Shared<SlotSymbol> symbol)
{
    symbol->mutateTo(ANIMATED_WILD);
    symbol->animateAnticipation();
    playSound(WD_MUTATE_SOUND);
    co_yield RuxoWaitForSeconds(animatedWildDuration(symbol));
    symbol->mutateTo(FINAL_WILD);
}

} // namespace casino
