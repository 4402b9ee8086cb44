#pragma once

#include "core/collections/SerializableDictionary.h"
#include "slots/games/SlotModule.h"

namespace casino {

/// Splits the tall symbols of a lower layer that lie under a bonus symbol landing on one reel of an upper layer, so
/// that the cells it covers pay by themselves.
class SplitLargeSymbolsUnderBonusSymbolModule : public SlotModule {
public:
    static void describe(Description<SplitLargeSymbolsUnderBonusSymbolModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    /// The layer of the reel that can show the bonus symbol, to the layer that lies under it.
    SerializableDictionaryOfIntToInt bonusLayers;
    /// Counted from 1.
    int bonusReel = 0;

protected:
    Shared<SlotSymbol> landedBonusSymbol;
    /// From the top.
    int bonusSymbolRow = 0;
};

} // namespace casino
