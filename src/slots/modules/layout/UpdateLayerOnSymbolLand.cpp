/*
 * Lifts matching symbols to layerIndex as their reel stops and returns them to previousLayer at
 * three later points: after an animation, on release of the animator and before the next spin. All
 * of these are active only with the reset flag on. The layer to return to is one shared field, not
 * a value kept per symbol.
 */
#include "slots/modules/layout/UpdateLayerOnSymbolLand.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(UpdateLayerOnSymbolLand, SlotModule);

void UpdateLayerOnSymbolLand::describe(Description<UpdateLayerOnSymbolLand>& type)
{
    type.field("symbolName", &UpdateLayerOnSymbolLand::symbolName)
        .field("shouldResetSymbolAfterAnimation", &UpdateLayerOnSymbolLand::shouldResetSymbolAfterAnimation)
        .field("shouldExecuteOnlyOnAnticipationReel", &UpdateLayerOnSymbolLand::shouldExecuteOnlyOnAnticipationReel)
        .field("shouldIgnoreScatterSymbols", &UpdateLayerOnSymbolLand::shouldIgnoreScatterSymbols)
        .field("layerIndex", &UpdateLayerOnSymbolLand::layerIndex);
}

bool UpdateLayerOnSymbolLand::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    return !shouldExecuteOnlyOnAnticipationReel || stoppedReel->isAnticipationReel();
}

Routine UpdateLayerOnSymbolLand::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // A slam stop skips the animations that would have put the symbols back.
    if (reelGame->engine->isSlamStopPressed && shouldResetSymbolAfterAnimation)
        co_return;
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        // For a symbolName of "BN", a flattened symbol must be called "BN_Flattened" and any other
        // exactly "BN". Scatters pass the next test under any name.
        const std::string testName = symbol->isFlattenedSymbol() ? symbolName + "_Flattened" : symbolName;
        const bool lifts = symbol->name == testName || (symbol->isScatterSymbol() && !shouldIgnoreScatterSymbols);
        if (!lifts || !symbol->sceneObject())
            continue;
        // The layer has to be read before the next call overwrites it.
        previousLayer = symbol->sceneObject()->layer();
        CommonSceneObject::setLayerRecursively(symbol->sceneObject(), layerIndex);
    }
}

Routine UpdateLayerOnSymbolLand::executeAfterSymbolAnimation(Shared<SlotSymbol> symbol)
{
    // There is no name test here: any symbol whose animation ends is put on previousLayer, lifted
    // or not.
    if (symbol && symbol->sceneObject())
        CommonSceneObject::setLayerRecursively(symbol->sceneObject(), previousLayer);
    co_return;
}

void UpdateLayerOnSymbolLand::executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator)
{
    // This match is exact, so an animator whose info bears another name keeps its layer.
    if (shouldResetSymbolAfterAnimation && animator && animator->info && animator->info->name == symbolName)
        CommonSceneObject::setLayerRecursively(animator->sceneObject(), previousLayer);
}

void UpdateLayerOnSymbolLand::executeOnPreSpinNoCoroutine()
{
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getAllVisibleSymbols()) {
        // A partial match is enough here, which takes in the flattened variant too. It catches
        // symbols still on screen that no animation has put back.
        if (symbol->name.find(symbolName) != std::string::npos && symbol->sceneObject())
            CommonSceneObject::setLayerRecursively(symbol->sceneObject(), previousLayer);
    }
}

} // namespace casino
