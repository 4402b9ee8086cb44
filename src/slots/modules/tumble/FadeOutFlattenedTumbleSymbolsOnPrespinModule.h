#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Fades a cascade reel's symbols out as it starts to spin, and stops the fades where they are once the spin's outcome
/// is in, so that the reels never stop on fading symbols.
class FadeOutFlattenedTumbleSymbolsOnPrespinModule : public SlotModule {
public:
    static void describe(Description<FadeOutFlattenedTumbleSymbolsOnPrespinModule>& type);

    bool needsToExecuteOnBeginRollback(const Shared<SlotReel>& reel) override { return true; }
    Routine executeOnBeginRollback(Shared<SlotReel> reel) override;
    bool needsToExecutePreReelsStopSpinning() override { return true; }
    Routine executePreReelsStopSpinning() override;

protected:
    float MAX_FADE_TIME = 1.0f;
    // Shared by every reel's fade: the one pre-stop call of a spin ends them all.
    bool waitingForResponse = true;
    bool finishingFade = false;
};

} // namespace casino
