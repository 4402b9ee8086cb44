#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Splits a large symbol that lands sticking out of the reel window into one-cell symbols, so that its parts pay.
class SplitMegaSymbolIfNotWhollyOnScreen : public SlotModule {
public:
    static void describe(Description<SplitMegaSymbolIfNotWhollyOnScreen>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& reel) override { return true; }
    Routine executeOnSpecificReelStop(Shared<SlotReel> reel) override;

    bool needsToSplitTallSymbols = false;
};

} // namespace casino
