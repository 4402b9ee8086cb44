/*
 * Sorts a payline's symbols into wilds and bonus wilds, then plays the sounds that fit. The check
 * leaves its result in foundWild and foundBonus, and the play step reads those flags instead of
 * its own list.
 */
#include "slots/modules/sound/ZazurovavPaylineSoundsOverrideModule.h"

#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(ZazurovavPaylineSoundsOverrideModule, SlotModule);

void ZazurovavPaylineSoundsOverrideModule::describe(Description<ZazurovavPaylineSoundsOverrideModule>& type)
{
    using Module = ZazurovavPaylineSoundsOverrideModule;
    type.field("SYMBOL_ANIMATION_BONUS_SOUND_KEY", &Module::SYMBOL_ANIMATION_BONUS_SOUND_KEY)
        .field("SYMBOL_ANIMATION_WD_SOUND_KEY", &Module::SYMBOL_ANIMATION_WD_SOUND_KEY);
}

bool ZazurovavPaylineSoundsOverrideModule::needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols)
{
    // Cleared on each check, or a wild from an earlier payline would count for this one.
    foundWild = false;
    foundBonus = false;
    for (const Shared<SlotSymbol>& symbol : slotSymbols) {
        // The wild test comes first, so a wild named "W2" sets foundWild only; foundBonus needs a
        // "W" in the name of a symbol that is not wild.
        if (symbol->isWildSymbol())
            foundWild = true;
        else if (containsText(symbol->name, "W"))
            foundBonus = true;
    }
    return foundWild || foundBonus;
}

void ZazurovavPaylineSoundsOverrideModule::executeOverridePaylineSounds(const List<Shared<SlotSymbol>>&)
{
    // The play step acts on the last check, which the reel game may not have asked of this module for this line.
    if (foundBonus) {
        // A bonus wild outranks a plain one when a line has both. The second sound follows
        // WD_SOUND_DELAY later.
        Audio::play(Audio::soundMap(SYMBOL_ANIMATION_BONUS_SOUND_KEY));
        Audio::play(Audio::soundMap(SYMBOL_ANIMATION_WD_SOUND_KEY), 1, 0, WD_SOUND_DELAY);
    } else if (foundWild) {
        Audio::play(Audio::soundMap(SYMBOL_ANIMATION_WD_SOUND_KEY));
    }
}

} // namespace casino
