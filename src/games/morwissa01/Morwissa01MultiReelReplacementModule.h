#pragma once

#include "slots/modules/replacement/MultiReelReplacementModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The bottle banners that hang over the reels of the soirée: each reel that turns wild has its bottle slide down and
/// pour its banner, and bottles over other reels may tease.
class Morwissa01MultiReelReplacementModule : public MultiReelReplacementModule {
public:
    static void describe(Description<Morwissa01MultiReelReplacementModule>& type);

    static constexpr float BOTTLE_SLIDE_IN_Y_TARGET = 1.75f;
    static constexpr float BOTTLE_START_Y_POS = 2.51f;
    static constexpr const char* WILD_REVEAL_NAME = "wild_reveal";
    static constexpr const char* WILD_FINAL_NAME = "filled_loop";
    static constexpr const char* WILD_DEFAULT_NAME = "idle";
    static constexpr const char* WILD_TEASER_NAME = "teaser";

    Routine executePreReelsStopSpinning() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteAfterPaylines() override { return true; }
    Routine executeAfterPaylinesCallback(bool winsShown) override;

    List<Ref<Animator>> wdBanners;
    float TIME_BETWEEN_BANNERS = 0.25f;
    float WAIT_FOR_BANNER_DUR = 0;
    bool shouldBottleMoveDown = true;
    float BOTTLE_MOVE_DOWN_TIME = 0.75f;
    bool shouldPlayTeasers = false;
    float TEASER_DUR = 0.25f;
    std::string WILD_BANNER_START_SOUND = "WildSymbolChampagneInitMorwissa";
    float WILD_BANNER_START_DELAY = 0;
    std::string WILD_BANNER_START_VO;
    float WILD_BANNER_START_VO_DELAY = 0;
    std::string WILD_BANNER_END_SOUND = "WildSymbolLandMorwissa";
    std::string WILD_BANNER_END_VO;

    List<bool> wdBannersPlaying;

protected:
    void onCreate() override;

    Routine playWildBannerAt(int reelID);
    Routine playTeasers();
    void cleanUp();

private:
    /// The mutation that this spin presented, which the count after the paylines is checked against.
    Shared<StandardMutation> presentedMutation;
};

} // namespace casino
