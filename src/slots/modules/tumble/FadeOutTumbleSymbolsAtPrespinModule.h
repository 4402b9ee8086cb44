#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Before each spin of a cascade, fades every visible symbol out row by row from the top and takes its display away.
class FadeOutTumbleSymbolsAtPrespinModule : public SlotModule {
public:
    static void describe(Description<FadeOutTumbleSymbolsAtPrespinModule>& type);

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;

protected:
    Routine fadeOutSymbol(Shared<SlotSymbol> symbol);

    float SYMBOL_FADE_TIME = 0;
};

} // namespace casino
