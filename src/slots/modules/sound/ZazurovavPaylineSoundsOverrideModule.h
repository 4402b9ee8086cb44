#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Gives a payline with a wild, or with a bonus wild whose name holds a "W", the family's own sounds in place of
/// its symbols' sounds.
class ZazurovavPaylineSoundsOverrideModule : public SlotModule {
public:
    static void describe(Description<ZazurovavPaylineSoundsOverrideModule>& type);

    bool needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override;
    void executeOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override;
    using SlotModule::executeOverridePaylineSounds;
    using SlotModule::needsToOverridePaylineSounds;

    static constexpr float WD_SOUND_DELAY = 0.6f;

protected:
    std::string SYMBOL_ANIMATION_BONUS_SOUND_KEY = "symbol_animation_bonus";
    std::string SYMBOL_ANIMATION_WD_SOUND_KEY = "symbol_animation_WD";
    bool foundWild = false;
    bool foundBonus = false;
};

} // namespace casino
