/*
 * Scans a payline for a wild and, when there is one, plays a single mapped sound that does not
 * depend on which symbols the line holds.
 */
#include "slots/modules/sound/WildPaylineSoundsOverrideModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(WildPaylineSoundsOverrideModule, SlotModule);

void WildPaylineSoundsOverrideModule::describe(Description<WildPaylineSoundsOverrideModule>& type)
{
    type.field(
        "WILD_SYMBOL_ANIMATION_SOUND_MAP_KEY", &WildPaylineSoundsOverrideModule::WILD_SYMBOL_ANIMATION_SOUND_MAP_KEY);
}

bool WildPaylineSoundsOverrideModule::needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols)
{
    // One wild is enough, and an empty line has none. Each entry is dereferenced, so the list must
    // not hold null symbols.
    return std::ranges::any_of(slotSymbols, [](const Shared<SlotSymbol>& symbol) { return symbol->isWildSymbol(); });
}

void WildPaylineSoundsOverrideModule::executeOverridePaylineSounds(const List<Shared<SlotSymbol>>&)
{
    Audio::play(Audio::soundMap(WILD_SYMBOL_ANIMATION_SOUND_MAP_KEY));
}

} // namespace casino
