#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Blurs the symbols of spinning reels: each symbol whose template carries an `AnimatedSymbolBlur` shows its blurred
/// art while its reel spins at full speed, and its sharp art again as the reel lands.
class AnimatedSymbolBlurModule : public SlotModule {
public:
    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override { return true; }
    void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) override { return true; }
    void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;

    /// The reels that blur; every reel of the game when the template names none.
    List<Shared<SlotReel>> allReels;

    /// Shows one symbol's blurred or sharp art; a symbol without a blur keeps its look.
    static void showBlurred(const Shared<SlotSymbol>& symbol, bool isBlurred);

private:
    bool blurs(const Ref<SlotReel>& reel) const;
    void showReel(const Shared<SlotReel>& reel, bool isBlurred);
};

} // namespace casino
