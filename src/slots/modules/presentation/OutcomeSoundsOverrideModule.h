#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Plays sounds of the template's own for the symbols on a shown payline, in place of the symbols' sound.
class OutcomeSoundsOverrideModule : public SlotModule {
public:
    static void describe(Description<OutcomeSoundsOverrideModule>& type);

    bool needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override;
    void executeOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override;

    /// Each entry is one or more symbol names joined by "_".
    List<std::string> paylineSymbolList;
    List<std::string> paylineSoundKeys;
    List<bool> paylineFoundList;

protected:
    void onCreate() override;
};

} // namespace casino
