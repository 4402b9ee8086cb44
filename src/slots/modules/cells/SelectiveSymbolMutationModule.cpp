/*
 * Flattens the outcome's single-cell mutations into one sorted list and plays through it after the
 * reels stop. The gate and the routine each build that list afresh from the mutation manager, so
 * nothing is kept between the two calls. The gate also clears the manager's lingering flag, which
 * happens even when it then answers false. Render layers carry the staging: they are set before a
 * symbol changes and set again in the callback of the change.
 */
#include "slots/modules/cells/SelectiveSymbolMutationModule.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(SelectiveSymbolMutationModule, SlotModule);

namespace {

// Inactive renderers are included, so a sprite that is switched on later is already on the right
// layer.
void putSpritesOn(const Ref<SceneObject>& symbolObject, int layer)
{
    if (!symbolObject)
        return;
    for (const Ref<Renderer>& sprite : symbolObject->componentsInChildren<Renderer>(Include::Inactive))
        sprite->sceneObject()->setLayer(layer);
}

} // namespace

void SelectiveSymbolMutationModule::describe(Description<SelectiveSymbolMutationModule>& type)
{
    type.field("mutateToAnimationPostfix", &SelectiveSymbolMutationModule::mutateToAnimationPostfix);
}

bool SelectiveSymbolMutationModule::needsToExecuteOnReelsStoppedCallback()
{
    if (!reelGame->mutationManager)
        return false;
    // These mutations are spent once shown, so the next outcome replaces them.
    reelGame->mutationManager->isLingering = false;
    return !cellsInOrder().empty();
}

// Reads the mutation manager without a check, so call it only after the gate has found one.
List<SelectiveSymbolMutationModule::SymbolMutation> SelectiveSymbolMutationModule::cellsInOrder() const
{
    List<SymbolMutation> cells;
    for (const auto& entry : reelGame->mutationManager->mutations) {
        const auto mutation = entry.as<StandardMutation>();
        if (!mutation)
            continue;
        for (const auto& [reel, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows)
                cells.push_back({mutation->replaceSymbol, reel, row});
        }
    }
    // Cells (3,1), (1,2), (1,1) become (1,1), (1,2), (3,1). The sort is stable, so two mutations
    // of one cell keep the order sent and the later one is applied last.
    std::ranges::stable_sort(cells, [](const SymbolMutation& a, const SymbolMutation& b) {
        return a.reelIndex != b.reelIndex ? a.reelIndex < b.reelIndex : a.symbolIndex < b.symbolIndex;
    });
    return cells;
}

Routine SelectiveSymbolMutationModule::executeOnReelsStoppedCallback()
{
    const List<SymbolMutation> cells = cellsInOrder();
    if (Audio::canSoundBeMapped(FEATURE_SOUND_KEY))
        Audio::play(Audio::soundMap(FEATURE_SOUND_KEY));
    for (const SymbolMutation& cell : cells) {
        // The cells count from 1 and the lookup from 0: reel 3, row 1 is asked for as 2 and 0.
        const Shared<SlotSymbol> symbol =
            ReelHelpers::symbolFromBottom(reelGame, cell.reelIndex - 1, cell.symbolIndex - 1);
        if (!symbol) {
            logError("SelectiveSymbolMutationModule - the cell of reel " + std::to_string(cell.reelIndex) + " and row "
                + std::to_string(cell.symbolIndex) + " is not on the reels.");
            continue;
        }
        // Copied before any change, because both the animation form and the comparison below need
        // the name that was showing.
        const std::string current = symbol->name;
        // While it changes the symbol draws above the frame, and goes back beneath it once the change has played.
        const Ref<SymbolAnimator> animator = symbol->animator();
        if (animator) {
            // The recursive call has to come first: it would otherwise overwrite the frame layer
            // given to the animator's own object.
            CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS);
            putSpritesOn(symbol->sceneObject(), Layers::ID_SLOT_REELS);
            animator->sceneObject()->setLayer(Layers::ID_SLOT_FRAME);
        }
        // Without a postfix the animation form would be the symbol itself, and a cell that already shows its new
        // symbol has nothing to change into.
        if (!mutateToAnimationPostfix.empty())
            symbol->mutateTo(current + mutateToAnimationPostfix, {}, true, true);
        if (current == cell.mutateTo) {
            co_yield RuxoWaitForSeconds(WAIT_PER_CELL);
            continue;
        }
        symbol->mutateTo(cell.mutateTo, [](Shared<SlotSymbol> changed) {
            if (const Ref<SymbolAnimator> changedAnimator = changed->animator())
                changedAnimator->sceneObject()->setLayer(Layers::ID_SLOT_REELS);
            putSpritesOn(changed->sceneObject(), Layers::ID_SLOT_FRAME);
        });
        co_yield RuxoWaitForSeconds(WAIT_PER_CELL);
    }
    // Runs even if no cell was found. Cells off the reels take no time, so three found cells last
    // 3 * 0.2 + 2 = 2.6 seconds.
    co_yield RuxoWaitForSeconds(FINAL_WAIT);
}

} // namespace casino
