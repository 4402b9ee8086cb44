#pragma once

#include "slots/modules/sliding/BasicSlidingGameModule.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// The sliding module of free spins whose win multiplier climbs a ladder while the spins pay. It counts the spins
/// itself: a spin that pays costs none and takes the multiplier a step up, one that does not costs a spin and takes
/// it back to the first step. The server has already multiplied the wins; this shows the multiplier that it used.
class MultiplierFreespinSlidingGameModule : public BasicSlidingGameModule {
public:
    static void describe(Description<MultiplierFreespinSlidingGameModule>& type);

    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override { return true; }
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    Routine executeOnReelsStoppedCallback() override;
    Routine executeOnReelsSlidingCallback() override;

    static inline const std::string ALL_WINS_MULTIPLIER_LOC_STRING = "all_wins_{0}x";
    static inline const std::string MULTIPLIER_ADVANCE_SOUND_KEY = "sliding_freespins_multiplier_flourish";

protected:
    void onCreate() override;
    virtual Routine playCustomGameEndedSound();

    void showMultiplier();
    void showSpinCount();

    Ref<Label> multiplerLabel;
    Ref<Animator> multiplerAnimator;
    List<int> multiplierOrder = {1, 2, 3};
    int currentMultiplerIndex = 0;
    std::string MULTIPLIER_ANIMATOR_NAME;
    float END_GAME_DELAY = 0.5f;
};

} // namespace casino
