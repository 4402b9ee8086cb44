/*
 * Plays the expanding reveal on the reels listed in a "symbol_expansion" mutation, either reel by
 * reel as they stop or in one sequence after the last stop. Both ways end in expandSymbolAt, which
 * takes pooled objects, plays the animation, may change the reel's symbols and adds one to
 * reelsFinishedMutating. The reels-stopped callback and the step before a bonus game compare that
 * count with the number of reels in featureMutation. Pooled objects stay in the two active lists
 * until executeOnPreSpin returns them, so a bonus game can hide and show the final ones in
 * between.
 */
#include "slots/modules/expansion/SymbolExpansionModule.h"

#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(SymbolExpansionModule, SlotModule);

void SymbolExpansionModule::describe(Description<SymbolExpansionModule>& type)
{
    using Module = SymbolExpansionModule;
    type.field("presentationType", &Module::presentationType)
        .field("reelObjects", &Module::reelObjects)
        .field("symbolPositionOffset", &Module::symbolPositionOffset)
        .field("symbolScale", &Module::symbolScale)
        .field("STATIC_MUTATED_SYMBOL_NAME", &Module::STATIC_MUTATED_SYMBOL_NAME)
        .field("MUTATE_ANIMATION_LENGTH", &Module::MUTATE_ANIMATION_LENGTH)
        .field("CUSTOM_TIME_BETWEEN_MUTATION", &Module::CUSTOM_TIME_BETWEEN_MUTATION)
        .field("mutateAnimationSymbolTemplate", &Module::mutateAnimationSymbolTemplate)
        .field("mutateFinalSymbolTemplate", &Module::mutateFinalSymbolTemplate)
        .field("mutateToTallSymbolOnNextSpin", &Module::mutateToTallSymbolOnNextSpin)
        .field("shouldAnimateWithPayline", &Module::shouldAnimateWithPayline)
        .field("PRE_REVEAL_DELAY", &Module::PRE_REVEAL_DELAY)
        .field("REVEAL_VERTICAL_WILD_SOUND_KEY", &Module::REVEAL_VERTICAL_WILD_SOUND_KEY)
        .field("REVEAL_VERTICAL_WILD_SOUND_DELAY", &Module::REVEAL_VERTICAL_WILD_SOUND_DELAY)
        .field("revealVOAudioInformationList", &Module::revealVOAudioInformationList);
}

void SymbolExpansionModule::onCreate()
{
    // A pool exists only for a template that is set. takeFrom answers null for a missing pool, and
    // the reveal then goes on without that object.
    if (mutateAnimationSymbolTemplate)
        mutateAnimationSymbolTemplateCacher = makeShared<SceneObjectCacher>(mutateAnimationSymbolTemplate);
    if (mutateFinalSymbolTemplate)
        mutateFinalSymbolTemplateCacher = makeShared<SceneObjectCacher>(mutateFinalSymbolTemplate);
    SlotModule::onCreate();
}

Shared<StandardMutation> SymbolExpansionModule::firstMutation() const
{
    for (const auto& entry : reelGame->mutationManager->mutations) {
        // Both the type and the class must match, so an entry with the right type name but another
        // class is passed over and the search goes on.
        if (entry->type == MUTATION_TYPE && entry.as<StandardMutation>())
            return entry.as<StandardMutation>();
    }
    return nullptr;
}

bool SymbolExpansionModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    if (presentationType != PresentationType::OnSpecificReelStop || !reelGame->mutationManager)
        return false;
    const int reel = stoppedReel->getRawReelID(false);
    for (const auto& entry : reelGame->mutationManager->mutations) {
        const auto mutation = entry.as<StandardMutation>();
        if (!mutation || mutation->type != MUTATION_TYPE)
            continue;
        // Stored before the reel is looked up, so the mutation is known even when this reel is not
        // in it. The reels-stopped callback and the bonus game steps depend on it.
        featureMutation = mutation;
        if (mutation->reels.contains(reel))
            return true;
    }
    return false;
}

Routine SymbolExpansionModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    playReveal();
    // Not waited for here, so this stop step ends at once while the reveal plays on. The
    // reels-stopped callback does the waiting, through reelsFinishedMutating.
    StartCoroutine(expandSymbolAt(stoppedReel->getRawReelID(false)));
    co_return;
}

bool SymbolExpansionModule::needsToExecuteOnReelsStoppedCallback()
{
    // True even with no mutation, because reveals begun by single reel stops may still be playing.
    // Without one, the execute step has little to wait for and soon ends.
    if (presentationType == PresentationType::OnSpecificReelStop)
        return true;
    if (!reelGame->mutationManager) {
        logError("Mutation manager not properly set up.");
        return false;
    }
    if (const Shared<StandardMutation> mutation = firstMutation())
        featureMutation = mutation;
    return static_cast<bool>(firstMutation());
}

Routine SymbolExpansionModule::executeOnReelsStoppedCallback()
{
    if (presentationType == PresentationType::OnReelsStop) {
        playReveal();
        const Shared<StandardMutation> mutation = firstMutation();
        // One reveal sound has been started for the whole sequence by now, whereas the
        // reel-by-reel way starts one for each named reel.
        if (mutation)
            co_yield StartCoroutine(expandSymbolFromMutation(mutation));
        else
            logError("No symbol_expansion type found for module");
    }
    if (featureMutation) {
        // Needed when reveals overlap, or were started by reel stops, since no routine handle is
        // kept for those. With three reels named, the wait lasts until the count reaches 3.
        while (reelsFinishedMutating < featureMutation->reels.count())
            co_yield nextFrame;
    }
    // The wins go by the new names, which a symbol takes only when its change has played.
    while (*changing > 0)
        co_yield nextFrame;
}

void SymbolExpansionModule::playReveal()
{
    Audio::playSoundMapOrSoundKeyWithDelay(REVEAL_VERTICAL_WILD_SOUND_KEY, REVEAL_VERTICAL_WILD_SOUND_DELAY);
    if (revealVOAudioInformationList.Count() > 0)
        StartCoroutine(AudioListController::playListOfAudioInformation(revealVOAudioInformationList));
}

Routine SymbolExpansionModule::expandSymbolFromMutation(Shared<StandardMutation> mutation)
{
    if (!mutation) {
        logError("No mutations sent to expand symbol with.");
        co_return;
    }
    // A copy, so that the loop, which pauses between reels, does not depend on the mutation's own
    // list staying the same.
    const List<int> reels = mutation->reels;
    for (const int reel : reels) {
        const Shared<RuxoCoroutine> expanding = StartCoroutine(expandSymbolAt(reel));
        // A value of -1 plays the reels strictly one after another. Another value sets the time
        // between starts: with 0.5, the third reel begins about 1 second after the first, even if
        // the first is still playing.
        if (CUSTOM_TIME_BETWEEN_MUTATION == -1)
            co_yield expanding;
        else
            co_yield RuxoWaitForSeconds(CUSTOM_TIME_BETWEEN_MUTATION);
    }
}

// Takes an object from the pool, places it hidden under the reel's parent object and lists it in
// active, which is how executeOnPreSpin finds it to return it. The caller must have checked that
// reelObjects has a valid entry for the reel, as expandSymbolAt does.
Ref<SceneObject> SymbolExpansionModule::takeFrom(
    const Shared<SceneObjectCacher>& pool, int reel, List<Ref<SceneObject>>& active) const
{
    if (!pool)
        return nullptr;
    const Ref<SceneObject> object = pool->getInstance();
    object->setActive(false);
    // The parent comes first, because the position and scale set next are relative to it.
    object->transform()->setParent(reelObjects[reel]->transform(), Keep::Local);
    object->transform()->setLocalPosition(symbolPositionOffset);
    object->transform()->setLocalScale(symbolScale);
    active.push_back(object);
    return object;
}

Routine SymbolExpansionModule::expandSymbolAt(int reelID)
{
    // A reel that has no parent object counts as done, so that the waits for the named reels end.
    if (reelID == -1 || !reelObjects.hasIndex(reelID) || !reelObjects[reelID]) {
        ++reelsFinishedMutating;
        co_return;
    }
    co_yield RuxoWaitForSeconds(PRE_REVEAL_DELAY);
    const Ref<SceneObject> animation = takeFrom(mutateAnimationSymbolTemplateCacher, reelID, activeAnimationSymbols);
    // With shouldAnimateWithPayline no final object is laid over the reel, so the tall symbol set
    // below stays in view.
    const Ref<SceneObject> final =
        shouldAnimateWithPayline ? nullptr : takeFrom(mutateFinalSymbolTemplateCacher, reelID, activeFinalSymbols);
    if (animation)
        animation->setActive(true);
    // The final object appears only after this wait, while the animation is still visible, so the
    // reel is not bare between the two.
    co_yield RuxoWaitForSeconds(MUTATE_ANIMATION_LENGTH);
    if (final)
        final->setActive(true);
    if (mutateToTallSymbolOnNextSpin || shouldAnimateWithPayline) {
        const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(reelID, -1, 0);
        if (reel && !reel->visibleSymbols.empty()) {
            // The tall name is built for one column and as many rows as the reel shows, so a reel
            // with 4 visible cells asks for a 1 by 4 symbol. Only the top cell is changed to it,
            // and not when it already has that name.
            const std::string tall = SlotSymbol::constructNameFromDimensions(
                STATIC_MUTATED_SYMBOL_NAME, 1, reel->visibleSymbols.count(), 1, 1);
            if (reel->visibleSymbols.front()->name != tall)
                ReelHelpers::mutateCounted(reel->visibleSymbols.front(), tall, changing);
        }
    }
    if (animation)
        animation->setActive(false);
    // Counted last, after any symbol change has been requested. The reels-stopped callback waits
    // for this count first and for changing second, so counting earlier could let it pass before
    // the change had begun.
    ++reelsFinishedMutating;
}

Routine SymbolExpansionModule::executeOnPreSpin()
{
    // These are not hidden here because expandSymbolAt hides each one when its animation ends. The
    // final objects are still showing, so the next loop hides them before their release.
    for (const Ref<SceneObject>& animation : activeAnimationSymbols) {
        if (animation)
            mutateAnimationSymbolTemplateCacher->releaseInstance(animation);
    }
    for (const Ref<SceneObject>& final : activeFinalSymbols) {
        if (!final)
            continue;
        final->setActive(false);
        mutateFinalSymbolTemplateCacher->releaseInstance(final);
    }
    activeAnimationSymbols.clear();
    activeFinalSymbols.clear();
    // The mutation and the count go together: a count left over from one spin would end the waits
    // of the next too early.
    featureMutation = nullptr;
    reelsFinishedMutating = 0;
    co_yield nextFrame;
}

Routine SymbolExpansionModule::executeOnPreBonusGameCreated()
{
    // Lets the reveal finish first, as a final object shown after the loop below would stay
    // visible over the bonus game.
    while (featureMutation && reelsFinishedMutating < featureMutation->reels.count())
        co_yield nextFrame;
    // Hidden but not released, so that executeOnBonusGameEnded can show the same objects again.
    for (const Ref<SceneObject>& final : activeFinalSymbols) {
        if (final)
            final->setActive(false);
    }
}

Routine SymbolExpansionModule::executeOnBonusGameEnded()
{
    for (const Ref<SceneObject>& final : activeFinalSymbols) {
        if (final)
            final->setActive(true);
    }
    co_return;
}

} // namespace casino
