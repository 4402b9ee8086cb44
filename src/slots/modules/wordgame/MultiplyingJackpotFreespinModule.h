#pragma once

#include "slots/modules/wordgame/WordGameFreespinsModule.h"

namespace casino {

/// The word game's bar as a single jackpot that the server keeps: word multipliers multiply it, the play symbol pays
/// it and it starts again from a new value, while a row of banners moves on by one for each jackpot paid.
class MultiplyingJackpotFreespinModule : public WordGameFreespinsModule {
public:
    static void describe(Description<MultiplyingJackpotFreespinModule>& type);

    bool needsToExecutePreReelsStopSpinning() override { return isFirstSpin; }
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    int64_t calculateCurrentJackpotValue() override;

    Routine swapBanner();

    float bannerSwapDelay = 0;
    /// Shown one at a time, the first at the start.
    List<Ref<SceneObject>> jackpotBanners;

protected:
    bool isFirstSpin = true;
    Shared<StandardMutation> mutationToCheck;
    int bannerIndex = 0;
};

} // namespace casino
