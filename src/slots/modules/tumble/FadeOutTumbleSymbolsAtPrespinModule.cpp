/*
 * Starts a fade for each visible symbol that has a display, then holds the spin for as long as one
 * fade takes. executeOnPreSpin picks the symbols and starts one fadeOutSymbol each, which fades
 * the symbol and then destroys its display object.
 */
#include "slots/modules/tumble/FadeOutTumbleSymbolsAtPrespinModule.h"

#include "platform/animation/Animator.h"
#include "platform/base/Fault.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(FadeOutTumbleSymbolsAtPrespinModule, SlotModule);

void FadeOutTumbleSymbolsAtPrespinModule::describe(Description<FadeOutTumbleSymbolsAtPrespinModule>& type)
{
    type.field("SYMBOL_FADE_TIME", &FadeOutTumbleSymbolsAtPrespinModule::SYMBOL_FADE_TIME);
}

Routine FadeOutTumbleSymbolsAtPrespinModule::executeOnPreSpin()
{
    const List<SlotEngine::Symbols> lists = reelGame->engine->getVisibleSymbolClone();
    if (lists.empty())
        co_return;
    const int rows = reelGame->engine->getVisibleSymbolsCountAt(reelGame->engine->getReelArray(), 0);
    const int shown = reelGame->slotGameData->numVisibleSymbols;
    for (int k = rows - 1; k >= 0; --k) {
        for (const SlotEngine::Symbols& reel : lists) {
            // Counts upwards as k counts down: with three rows and three shown, k = 2, 1, 0 gives
            // rows 0, 1, 2. Nothing waits between rows, so the order is only that of starting and
            // all the fades begin in the same frame.
            const int row = shown - 1 - k;
            if (reel.hasIndex(row) && reel[row] && reel[row]->animator())
                StartCoroutine(fadeOutSymbol(reel[row]));
        }
    }
    co_yield RuxoWaitForSeconds(SYMBOL_FADE_TIME);
}

Routine FadeOutTumbleSymbolsAtPrespinModule::fadeOutSymbol(Shared<SlotSymbol> symbol)
{
    // The display is used without a check here, so callers must make sure that the symbol has one,
    // as executeOnPreSpin does.
    if (const Ref<Animator> animator = symbol->animator()->sceneObject()->componentInChildren<Animator>()) {
        try {
            animator->speed = 1;
            animator->play("fade");
        } catch (const Fault&) {
            // A fault from the animator is only logged, so the fade and the removal below still
            // happen.
            logWarning("symbol failed to call fade animator state correctly: " + symbol->name);
        }
    }
    symbol->fadeOutSymbol(SYMBOL_FADE_TIME);
    co_yield RuxoWaitForSeconds(SYMBOL_FADE_TIME);
    // Looked up again because the symbol may have lost or changed its display during the wait.
    if (const Ref<SymbolAnimator> display = symbol->animator(); display && display->sceneObject())
        destroy(display->sceneObject());
}

} // namespace casino
