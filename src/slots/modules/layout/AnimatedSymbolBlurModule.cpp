/*
 * Swaps symbols between sharp and blurred scene objects, following the reel each symbol sits on.
 * The start of a spin blurs every reel that takes part, symbol setup gives each symbol arriving
 * later the look its reel calls for, and the end of the spin sharpens the whole reel. All three
 * paths end in showBlurred, which keeps no state, so repeating a call is harmless.
 */
#include "slots/modules/layout/AnimatedSymbolBlurModule.h"

#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/AnimatedSymbolBlur.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(AnimatedSymbolBlurModule, SlotModule);

void AnimatedSymbolBlurModule::showBlurred(const Shared<SlotSymbol>& symbol, bool isBlurred)
{
    const Ref<SymbolAnimator> animator = symbol->animator();
    // The symbol's art is a copy of its template below the animator's object.
    const Ref<AnimatedSymbolBlur> blur =
        animator ? animator->componentInChildren<AnimatedSymbolBlur>(Include::Inactive) : nullptr;
    if (!blur)
        return;
    // The two loops set opposite states from one flag, so sharp and blurred art are not both left
    // on. Empty slots in either list are skipped.
    for (const Ref<SceneObject>& sharp : blur->standardObjects) {
        if (sharp)
            sharp->setActive(!isBlurred);
    }
    for (const Ref<SceneObject>& blurred : blur->blurredObjects) {
        if (blurred)
            blurred->setActive(isBlurred);
    }
}

Routine AnimatedSymbolBlurModule::executeOnReelsSpinning()
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        if (blurs(reel))
            showReel(reel, true);
    }
    co_return;
}

void AnimatedSymbolBlurModule::executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    // A pooled animator keeps the look that its last symbol left it, so every symbol set up is given its own.
    showBlurred(symbol, symbol->reel && symbol->reel->isSpinning() && blurs(symbol->reel));
}

void AnimatedSymbolBlurModule::executeOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    // This doesn't ask blurs first, because a reel outside the list only has its sharp art
    // switched on again.
    showReel(stoppedReel, false);
}

bool AnimatedSymbolBlurModule::blurs(const Ref<SlotReel>& reel) const
{
    // Listed reels are matched by object identity, not by reelID.
    return allReels.empty()
        || std::ranges::any_of(allReels, [&](const Shared<SlotReel>& listed) { return listed.get() == reel.get(); });
}

void AnimatedSymbolBlurModule::showReel(const Shared<SlotReel>& reel, bool isBlurred)
{
    for (const Shared<SlotSymbol>& symbol : reel->symbolList)
        showBlurred(symbol, isBlurred);
}

} // namespace casino
