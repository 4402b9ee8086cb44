/*
 * Runs a base game whose cells are separate reels: it sets the order they stop in, picks their
 * stop sounds from the outcome and fills the symbol pool before loading goes on. Most overrides
 * let SlidingSlotBaseGame do its part and add a step before, during or after it. The cell order,
 * the device check and the root index come from IndependentReels, which the free spins use too.
 */
#include "slots/games/layered/IndependentReelBaseGame.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/layered/IndependentReels.h"
#include "slots/games/layered/LayeredReelInfo.h"

namespace casino {

REGISTER_COMPONENT(IndependentReelBaseGame, SlidingSlotBaseGame);

void IndependentReelBaseGame::describe(Description<IndependentReelBaseGame>& type)
{
    type.field("symbolCacheDictionary", &IndependentReelBaseGame::symbolCacheDictionary)
        .field("anticipationReelPositions", &IndependentReelBaseGame::anticipationReelPositions)
        .field("isMovingBonusSymbolsToSlotOverlay", &IndependentReelBaseGame::isMovingBonusSymbolsToSlotOverlay);
}

void IndependentReelBaseGame::setReelStopOrder()
{
    // Each cell stops on layers 0 and 1 together, as one group.
    stopOrder = IndependentReels::cellStopOrder({0, 1});
}

void IndependentReelBaseGame::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    // The base call comes first because the checks below read the outcome member, not the
    // argument.
    SlidingSlotBaseGame::setOutcome(nextOutcome);
    if (outcome->getAnticipationSounds().empty())
        return;

    if (!outcome->isBonus()) {
        if (anticipationReelPositions.empty())
            return;
        // Without a bonus only the last listed cell gets a sound; with the default list that is
        // reel 4, row 2.
        const Vector2int cell = anticipationReelPositions.back();
        if (const Shared<SlotReel> reel = engine->getSlotReelAt(cell.x, cell.y, 0))
            reel->reelStopSoundOverride = Audio::soundMap(REEL_ANTICIPATION_KILL_JOY_SOUND_KEY);
        return;
    }
    for (int n = 1; n <= anticipationReelPositions.count(); ++n) {
        const Vector2int cell = anticipationReelPositions[n - 1];
        // Numbering starts at 1, so the first cell in the list uses "bonus_symbol_fanfare1". A
        // cell without a reel still uses up its number.
        const std::string key = BONUS_SYMBOL_FANFARE_KEY_PREFIX + std::to_string(n);
        const Shared<SlotReel> reel = engine->getSlotReelAt(cell.x, cell.y, 0);
        // A key without a mapped sound leaves the reel's present override alone.
        if (reel && Audio::canSoundBeMapped(key))
            reel->reelStopSoundOverride = Audio::soundMap(key);
    }
}

Routine IndependentReelBaseGame::finishLoading(Shared<JSON> slotGameStartedData)
{
    if (IndependentReels::mayCacheSymbols()) {
        // Each name is waited for before the next, so the pool is filled before the base class
        // goes on loading.
        for (const auto& [name, count] : symbolCacheDictionary)
            co_yield StartCoroutine(cacheSymbolsToPoolCoroutine(name, count, count));
    }
    co_yield StartCoroutine(SlidingSlotBaseGame::finishLoading(slotGameStartedData));
}

Routine IndependentReelBaseGame::playBonusAcquiredEffects()
{
    // Started but not yet waited for, so that the symbols can change layer while the effects run.
    const Shared<RuxoCoroutine> effects = StartCoroutine(SlidingSlotBaseGame::playBonusAcquiredEffects());
    if (isMovingBonusSymbolsToSlotOverlay) {
        for (const Shared<SlotReel>& reel : engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                if (symbol->isBonusSymbol() && symbol->sceneObject())
                    CommonSceneObject::setLayerRecursively(symbol->sceneObject(), Layers::ID_SLOT_OVERLAY);
            }
        }
        // Gives the effects at least one more frame after the layer change, before the wait for
        // them to end.
        co_yield nextFrame;
    }
    co_yield effects;
}

Ref<SceneObject> IndependentReelBaseGame::getReelRootsAtWhileApplicationNotRunning(
    int reelID, int row, int layer, const OrderedMap<int, List<int>>& independentReelVisibleSymbolSizes)
{
    const std::optional<int> index = IndependentReels::rootIndexOf(reelID, row, independentReelVisibleSymbolSizes);
    // Without a size for this cell, the base class looks the root up by the plain reel id.
    if (!index)
        return SlidingSlotBaseGame::getReelRootsAtWhileApplicationNotRunning(reelID, row, layer, {});
    // Here layer is a position in reelLayers, not the number a layer carries.
    if (layer < 0 || layer >= reelLayers.count()) {
        logError("layer will case an index error!");
        return nullptr;
    }
    const auto& roots = reelLayers[layer]->reelRoots;
    if (*index < 0 || *index >= roots.count()) {
        logError("reelRootIndex will case an index error!");
        return nullptr;
    }
    return roots[*index];
}

} // namespace casino
