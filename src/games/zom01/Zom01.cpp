/*
 * Flips the symbols of a displayed win between their plain name and its "-A" form.
 * mutateSymbolOnOutcomeDisplay() lets through names that contain "M", doMutations() finds the
 * matching symbols reel by reel, and doSymbolMutation() picks the new name from the current one.
 */
#include "games/zom01/Zom01.h"

#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "slots/display/SlotUtils.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Zom01, SlotBaseGame);

void Zom01::describe(Description<Zom01>&) {}

void Zom01::mutateSymbolOnOutcomeDisplay(const std::string& symbol)
{
    if (containsText(symbol, "M"))
        doMutations(symbol);
}

void Zom01::doMutations(const std::string& symbolName)
{
    if (!engine)
        return;
    bool continuing = true;
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        bool found = false;
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            const std::string base = SlotUtils::getBaseSymbolName(symbol->name);
            if (continuing && base == symbolName) {
                doSymbolMutation(symbol, symbolName);
                found = true;
            } else if (base == WILD) {
                found = true;
            }
        }
        // For "M1" on reels showing M1, WD, M2, M1, the first reel flips, the wild keeps the run
        // going and the third breaks it, so the last M1 is left alone.
        continuing = continuing && found;
    }
}

void Zom01::doSymbolMutation(const Shared<SlotSymbol>& symbol, const std::string& symbolName)
{
    const Ref<SymbolAnimator> animator = symbol->animator();
    if (!animator || animator->isDoingSomething())
        return;
    ReelHelpers::mutateWithEffects(symbol, symbol->name == symbolName ? symbolName + ALTERNATE_SUFFIX : symbolName);
}

} // namespace casino
