/*
 * Holds back the end of a spin until the wilds laid over its cells have been staged, then turns
 * the cells beneath into wilds. preReelsStopSpinning() takes the number of cells from the mutation
 * and starts the machine's staging, for which setupNewSymbol() builds the overlays.
 * countFinishedWild() and wildStaged() lower wildsPending, and stopWhenStaged() polls that count
 * once the reels have stopped. Every cell counted at the start must be reported as staged, or
 * FreeSpinGame never gets to handle the stop.
 */
#include "slots/games/variants/OverlayWildFreeSpins.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(OverlayWildFreeSpins, FreeSpinGame);

void OverlayWildFreeSpins::describe(Description<OverlayWildFreeSpins>&) {}

void OverlayWildFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    // Each spin's cells replace the last spin's.
    if (mutationManager)
        mutationManager->isLingering = false;
    if (!defaultReelSetName.empty() && currentReelSetName != defaultReelSetName)
        setReelSet(defaultReelSetName);
}

Shared<StandardMutation> OverlayWildFreeSpins::firstCellMutation() const
{
    return mutationManager ? mutationManager->firstStandardMutation() : nullptr;
}

Routine OverlayWildFreeSpins::preReelsStopSpinning()
{
    if (const Shared<StandardMutation> mutation = firstCellMutation()) {
        // The count has to stand before beginStaging(), since a staging that ends within that call
        // already lowers it.
        wildsPending = mutation->totalNumberOfMutations;
        beginStaging();
    }
    co_yield StartCoroutine(FreeSpinGame::preReelsStopSpinning());
}

Ref<SceneObject> OverlayWildFreeSpins::reelRootOf(int key)
{
    return getReelRootsAt(key - 1, -1, -1);
}

Shared<SlotSymbol> OverlayWildFreeSpins::setupNewSymbol(int row, int key)
{
    // `key` and `row` count from 1 and the lookups from 0, so key 2, row 3 asks for reel 1, row 2.
    const Shared<SlotSymbol> under = ReelHelpers::symbolFromBottom(this, key - 1, row - 1);
    const Shared<SlotReel> reel = engine ? engine->getSlotReelAt(key - 1, -1, 0) : nullptr;
    if (!under || !reel) {
        logError(formatText("No cell at reel {0}, row {1} to lay a wild over", key, row));
        return nullptr;
    }
    const Shared<SlotSymbol> overlay = makeShared<SlotSymbol>(this);
    overlay->setupSymbol(OVERLAY_WILD, under->index, reel, {}, {}, false, true);
    if (!overlay->sceneObject()) {
        logError("No wild symbol to lay over the cells");
        return nullptr;
    }
    CommonSceneObject::setLayerRecursively(overlay->sceneObject(), Layers::ID_SLOT_FOREGROUND);
    overlay->sceneObject()->setName(formatText("fs_{0}_{1}", key, row));
    wildSlotSymbols.push_back(overlay);
    return overlay;
}

void OverlayWildFreeSpins::countFinishedWild(bool isStagingOver)
{
    // The two counts run apart. With a total of 3, the third call sends the outcome and starts
    // wildsCompleted again from 0, even if overlays are still to come. After a call with false,
    // wildStaged() must follow for the same cell, because wildsPending has not moved.
    if (isStagingOver)
        wildStaged();
    const Shared<StandardMutation> mutation = firstCellMutation();
    ++wildsCompleted;
    if (mutation && wildsCompleted == mutation->totalNumberOfMutations) {
        engine->setOutcome(outcome);
        wildsCompleted = 0;
    }
}

void OverlayWildFreeSpins::wildStaged()
{
    wildsPending = std::max(0, wildsPending - 1);
}

void OverlayWildFreeSpins::reelsStoppedCallback()
{
    StartCoroutine(stopWhenStaged());
}

Routine OverlayWildFreeSpins::stopWhenStaged()
{
    if (wildsPending > 0) {
        while (wildsPending > 0)
            co_yield nextFrame;
        // The last wild is drawn once before the cell under it takes its place.
        co_yield nextFrame;
    }
    // The cells turn before the base class handles the stop, so that it finds the wilds already on
    // the reels.
    clearMutationWildSymbols();
    FreeSpinGame::reelsStoppedCallback();
}

void OverlayWildFreeSpins::clearMutationWildSymbols()
{
    if (const Shared<StandardMutation> mutation = firstCellMutation()) {
        for (const auto& [key, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows) {
                if (const Shared<SlotSymbol> cell = ReelHelpers::symbolFromBottom(this, key - 1, row - 1))
                    cell->mutateTo(OVERLAY_WILD, {}, true, false, false);
            }
        }
    }
    // The overlays go only after the cells beneath have turned, so the old symbols do not show in
    // between.
    for (const Shared<SlotSymbol>& overlay : wildSlotSymbols) {
        overlay->cleanUp();
    }
    wildSlotSymbols.clear();
}

Routine OverlayWildFreeSpins::driveTo(Shared<int> cursor, int key, float step)
{
    // A cursor at 0 and key 3 give two waits and leave the cursor at 2; key 5 with the same cursor
    // then waits only twice more. A key that the cursor has already reached does not wait at all.
    while (*cursor < key - 1) {
        co_yield RuxoWaitForSeconds(step);
        ++*cursor;
    }
}

} // namespace casino
