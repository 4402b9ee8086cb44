#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Plays the wild's own sound for a payline that holds a wild, in place of its symbols' sounds.
class WildPaylineSoundsOverrideModule : public SlotModule {
public:
    static void describe(Description<WildPaylineSoundsOverrideModule>& type);

    bool needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override;
    void executeOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override;
    using SlotModule::executeOverridePaylineSounds;
    using SlotModule::needsToOverridePaylineSounds;

protected:
    std::string WILD_SYMBOL_ANIMATION_SOUND_MAP_KEY = "wild_symbol_animate";
};

} // namespace casino
