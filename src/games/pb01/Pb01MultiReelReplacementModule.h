#pragma once

#include "slots/modules/replacement/MultiReelReplacementModule.h"

namespace platform {
class Animator;
class PlayingAudio;
} // namespace platform

namespace casino {

/// A marsh rat scurries across the reels while they spin; each reel that turns wild reveals its fire-stone banner as
/// the rat passes it.
class Pb01MultiReelReplacementModule : public MultiReelReplacementModule {
public:
    static void describe(Description<Pb01MultiReelReplacementModule>& type);

    static constexpr float TIME_MOVE_RODENT = 3.0f;
    static constexpr const char* WILD_REVEAL_NAME = "reveal";
    static constexpr const char* WILD_FINAL_NAME = "loop";
    static constexpr const char* WILD_DEFAULT_NAME = "default";
    static constexpr const char* WILD_BANNER_START_SOUND = "FreespinFireStoneFoom";
    static constexpr const char* WILD_BANNER_END_SOUND = "FreespinFireStoneExplode";
    static constexpr const char* INTRO_VO = "FreespinIntroVOZuveri";
    static constexpr const char* ROUS_MOVE_SOUND = "FreespinROUSSkitter";

    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteAfterPaylines() override { return true; }
    Routine executeAfterPaylinesCallback(bool winsShown) override;

    Ref<SceneObject> rodent;
    List<Ref<Animator>> wdBanners;

    List<bool> wdBannersPlaying;
    float rodentStartXPosition = 0;
    float rodentEndXPosition = 0;

protected:
    void onCreate() override;

    Routine playWildBannerAt(int reelID);
    void cleanUp();

private:
    Shared<StandardMutation> presentedMutation;
};

} // namespace casino
