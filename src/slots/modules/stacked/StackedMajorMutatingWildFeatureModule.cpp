/*
 * Plays the mutating-wild feature entirely inside the reel-stop hook, so the wins that follow are
 * shown on the changed symbols. Once the reveal and text are over, the cells marked by the first
 * mutation are walked reel by reel, and each gets an effect and a delayed routine that changes its
 * symbol. The counter cellsStillMutating joins those routines again: the walk raises it, each
 * routine lowers it, and the feature goes on when it is back at zero.
 */
#include "slots/modules/stacked/StackedMajorMutatingWildFeatureModule.h"

#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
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

namespace casino {

REGISTER_COMPONENT(StackedMajorMutatingWildFeatureModule, BaseStackedMajorFeatureModule);

void StackedMajorMutatingWildFeatureModule::describe(Description<StackedMajorMutatingWildFeatureModule>& type)
{
    using Module = StackedMajorMutatingWildFeatureModule;
    type.field("mutateSymbolTemplate", &Module::mutateSymbolTemplate)
        .field("poplulateTemplate", &Module::poplulateTemplate)
        .field("TIME_BETWEEN_MUTATE_EFFECTS", &Module::TIME_BETWEEN_MUTATE_EFFECTS)
        .field("POPULATE_ANIMATION_LENGTH", &Module::POPULATE_ANIMATION_LENGTH)
        .field("MUTATING_SYMBOL_NAME", &Module::MUTATING_SYMBOL_NAME);
}

void StackedMajorMutatingWildFeatureModule::onCreate()
{
    BaseStackedMajorFeatureModule::onCreate();
    // With no template there is no cacher, and the cells then change without an effect over them.
    if (mutateSymbolTemplate)
        mutatingSymbolCacher = makeShared<SceneObjectCacher>(mutateSymbolTemplate);
}

std::string StackedMajorMutatingWildFeatureModule::getFeatureAnticipationNameFromModule()
{
    return needsToAnticipateFeature ? TRIGGER_SYMBOL
                                    : BaseStackedMajorFeatureModule::getFeatureAnticipationNameFromModule();
}

Routine StackedMajorMutatingWildFeatureModule::checkAndPlayReelFeature(Shared<SlotReel> stoppedReel)
{
    checkLanding(stoppedReel);
    co_return;
}

bool StackedMajorMutatingWildFeatureModule::needsToExecuteOnReelsStoppedCallback()
{
    return isLeftOverlayShown();
}

Routine StackedMajorMutatingWildFeatureModule::executeOnReelsStoppedCallback()
{
    // Without the feature just the first reel's overlay has to give way to its symbol. With it,
    // both overlays stay up until doMutatingWilds() swaps them at its end.
    if (!needsToPlayFeature) {
        swapOverlaysForSymbolInstanceOnReel(FIRST_REEL, TRIGGER_SYMBOL);
    } else {
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
        co_yield StartCoroutine(playFeatureTextAnimation());
        playMappedIfAny(FEATURE_ANIMATION_SOUND_KEY);
        // Started without waiting, so the populate animation plays while the first cells are
        // already changing.
        if (poplulateTemplate)
            StartCoroutine(doPopulateAnimation());
        co_yield StartCoroutine(doMutatingWilds());
        // Cleared only after doMutatingWilds() has returned, which means that every started change
        // is done.
        needsToPlayFeature = false;
        StartCoroutine(BaseStackedMajorFeatureModule::executeOnReevaluationReelsStoppedCallback());
    }
    needsToAnticipateFeature = false;
}

Routine StackedMajorMutatingWildFeatureModule::doPopulateAnimation()
{
    const Shared<SymbolInfo> info = reelGame->findSymbolInfo(MUTATING_SYMBOL_NAME, false);
    poplulateTemplate->setActive(true);
    // A symbol without info leaves the template at its present scale.
    if (info)
        poplulateTemplate->transform()->setLocalScale(info->scaling);
    co_yield RuxoWaitForSeconds(POPULATE_ANIMATION_LENGTH);
    poplulateTemplate->setActive(false);
}

Routine StackedMajorMutatingWildFeatureModule::doMutatingWilds()
{
    const auto& mutations = reelGame->mutationManager->mutations;
    // Only the first mutation counts. When there is none, the method goes straight on to swapping
    // the overlays.
    const Shared<StandardMutation> mutation = mutations.empty() ? nullptr : mutations[0].as<StandardMutation>();
    if (mutation) {
        const auto reels = reelGame->engine->getReelArray();
        const auto& cells = mutation->triggerSymbolNames;
        for (int reel = 0; reel < cells.count(); ++reel) {
            for (int row = 0; row < cells[reel].count(); ++row) {
                // Unmarked cells are passed before the wait and cost no time. With three marked
                // cells and a gap of 0.5 seconds, the effects start at about 0.5, 1.0 and 1.5
                // seconds.
                if (cells[reel][row].empty() || !reels.hasIndex(reel))
                    continue;
                co_yield RuxoWaitForSeconds(TIME_BETWEEN_MUTATE_EFFECTS);
                // Rows in the mutation count from the bottom, hence the bottom-up list. A row
                // beyond the visible symbols is skipped.
                const auto shown = reels[reel]->visibleSymbolsBottomUp();
                if (!shown.hasIndex(row))
                    continue;
                const Shared<SlotSymbol> symbol = shown[row];
                playMappedIfAny(WD_TRANSFORM_SOUND);
                Ref<SceneObject> effect;
                if (mutatingSymbolCacher) {
                    const Shared<SymbolInfo> info = reelGame->findSymbolInfo(MUTATING_SYMBOL_NAME, false);
                    effect = mutatingSymbolCacher->getInstance();
                    // The parent is set first, so that the scale and position below are taken
                    // within the reel.
                    effect->transform()->setParent(reels[reel]->getReelSceneObject()->transform(), Keep::Local);
                    effect->transform()->setLocalScale(info ? info->scaling : Vec3::one());
                    // Row 0 sits at the symbol's own offset and each row above adds one spacing:
                    // an offset of 0.2 and a spacing of 1.5 put row 2 at 3.2.
                    const float y = (info ? info->positioning.y : 0) + row * reelGame->symbolVerticalSpacingLocal();
                    effect->transform()->setLocalPosition({0, y, 0});
                    effect->setActive(true);
                }
                // Raised before the routine starts, so the wait at the end can't miss a change
                // that is still under way.
                ++cellsStillMutating;
                StartCoroutine(mutateSymbolAfterDelay(symbol, TIME_BETWEEN_MUTATE_EFFECTS, effect));
            }
        }
    }
    // The wins are shown next, so every marked cell must show the wild that the server paid before this ends.
    while (cellsStillMutating > 0)
        co_yield nullptr;
    swapOverlaysForSymbolInstanceOnReel(FIRST_REEL, TRIGGER_SYMBOL);
    swapOverlaysForSymbolInstanceOnReel(FIFTH_REEL, TRIGGER_SYMBOL);
    turnOffLargeSymbols();
}

Routine StackedMajorMutatingWildFeatureModule::mutateSymbolAfterDelay(
    Shared<SlotSymbol> symbolToMutate, float, Ref<SceneObject> objectToCache)
{
    // The effect plays over the old symbol for this long, and is released only after the new
    // symbol stands beneath it.
    co_yield RuxoWaitForSeconds(POPULATE_ANIMATION_LENGTH);
    symbolToMutate->mutateTo(MUTATING_SYMBOL_NAME, {}, true);
    if (objectToCache)
        mutatingSymbolCacher->releaseInstance(objectToCache);
    // Every path through this routine must get here: a return added above would leave
    // doMutatingWilds() waiting forever.
    --cellsStillMutating;
}

} // namespace casino
