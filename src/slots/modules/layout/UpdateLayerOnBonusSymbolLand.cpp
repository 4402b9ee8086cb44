/*
 * Moves feature symbols between render layers as a reel stops, and can move them back. Only
 * anticipation reels pass the first check, and the overlay layer used is chosen by a flag. With
 * the reset flag on, symbols return to the reels' layer after their animation or when their
 * animator is released; with it off, nothing here lowers them.
 */
#include "slots/modules/layout/UpdateLayerOnBonusSymbolLand.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(UpdateLayerOnBonusSymbolLand, SlotModule);

void UpdateLayerOnBonusSymbolLand::describe(Description<UpdateLayerOnBonusSymbolLand>& type)
{
    using Module = UpdateLayerOnBonusSymbolLand;
    type.field("SHOULD_RESET_TO_SLOT_REELS_AFTER_ANIM", &Module::SHOULD_RESET_TO_SLOT_REELS_AFTER_ANIM)
        .field("SHOULD_USE_SLOT_REELS_OVERLAY_LAYER", &Module::SHOULD_USE_SLOT_REELS_OVERLAY_LAYER)
        .field("IGNORE_SCATTER_SYMBOLS", &Module::IGNORE_SCATTER_SYMBOLS);
}

bool UpdateLayerOnBonusSymbolLand::isFeatureSymbol(const SlotSymbol& symbol) const
{
    // Ignoring scatters removes only that one reason: a symbol that is also a bonus or jackpot
    // symbol still counts.
    return symbol.isBonusSymbol() || symbol.isJackpotSymbol() || (symbol.isScatterSymbol() && !IGNORE_SCATTER_SYMBOLS);
}

bool UpdateLayerOnBonusSymbolLand::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    return stoppedReel->isAnticipationReel();
}

Routine UpdateLayerOnBonusSymbolLand::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // A slam stop cancels the lift only when a reset is due after the animation; without the reset
    // the symbols are lifted all the same.
    if (reelGame->engine->isSlamStopPressed && SHOULD_RESET_TO_SLOT_REELS_AFTER_ANIM)
        co_return;
    const int layer = SHOULD_USE_SLOT_REELS_OVERLAY_LAYER ? Layers::ID_SLOT_REELS_OVERLAY : Layers::ID_SLOT_OVERLAY;
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        if (isFeatureSymbol(*symbol) && symbol->sceneObject())
            CommonSceneObject::setLayerRecursively(symbol->sceneObject(), layer);
    }
}

Routine UpdateLayerOnBonusSymbolLand::executeAfterSymbolAnimation(Shared<SlotSymbol> symbol)
{
    if (symbol && isFeatureSymbol(*symbol) && symbol->sceneObject())
        CommonSceneObject::setLayerRecursively(symbol->sceneObject(), Layers::ID_SLOT_REELS);
    co_return;
}

void UpdateLayerOnBonusSymbolLand::executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator)
{
    // Only the animator is at hand here, so it is reset whatever symbol it showed, and its next
    // user does not inherit an overlay layer.
    if (SHOULD_RESET_TO_SLOT_REELS_AFTER_ANIM && animator)
        CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS);
}

} // namespace casino
