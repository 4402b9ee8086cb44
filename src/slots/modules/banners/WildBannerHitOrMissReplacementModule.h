#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// A row of launchers, one for each reel from the second that can turn wild, fires in turn before every stop: a hit
/// drops a banner over its reel, which becomes a wild four cells tall when the reels rest; a miss only fizzles.
class WildBannerHitOrMissReplacementModule : public SlotModule {
public:
    static void describe(Description<WildBannerHitOrMissReplacementModule>& type);

    static constexpr const char* freespinFeaturePopulateSound = "freespin_feature_populate";
    static constexpr const char* freespinFeatureActivateSound = "freespin_feature_activate";
    static constexpr const char* freespinFeatureLandSound = "freespin_feature_land1";
    static constexpr const char* freespinFeaturePooperSound = "freespin_feature_pooper";
    static constexpr const char* TALL_WILD = "WD1-4A";

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecutePreReelsStopSpinning() override { return true; }
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    List<Ref<Animator>> wdLaunchers;
    List<Ref<Animator>> wdTargets;
    List<Ref<SceneObject>> wdBannerTemplates;
    Ref<Animator> introAnimator;
    Ref<Animator> outroAnimator;
    std::string launcherSetupAnimName;
    std::string launcherHitAnimName;
    std::string launcherMissAnimName;
    std::string targetSetupAnimName;
    std::string targetHitAnimName;
    std::string targetMissAnimName;
    std::string introAnimName;
    std::string outroAnimName;
    float TIME_BEFORE_TARGET_HIT_WAIT = 0;
    float TIME_BEFORE_TARGET_MISS_WAIT = 0;
    float TIME_BETWEEN_REVEALS = 0;
    float POST_WD_REVEALS_WAIT = 0;

    /// The reels of the outcome's first mutation, which the launchers serve from the second reel on.
    List<int> wildReels() const;
};

} // namespace casino
