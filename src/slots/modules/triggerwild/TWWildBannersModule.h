#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// A reel on which a trigger symbol lands becomes a wild banner for as long as the game lasts: the banner expands once
/// the reels rest and its loop stays on the reel, whose symbols are turned wild again at every later stop.
class TWWildBannersModule : public SlotModule {
public:
    static void describe(Description<TWWildBannersModule>& type);

    struct ReelAnimationEffects {
        static void describe(Description<ReelAnimationEffects>& type);

        /// From 0.
        int targetReel = -1;
        Ref<SceneObject> expandAnimatorObject;
        AnimationListController::AnimationInformationList expandAnimationList;
        Ref<Animator> loopedOverlayAnimator;
    };

    static constexpr const char* TRIGGER_LAND_SOUND_KEY = "trigger_symbol";
    static constexpr const char* TRIGGER_SYMBOL = "TW";
    static constexpr const char* BANNER_COVERED_WILD_REPLACEMENT = "WD";

    bool needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    void executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    bool doesAnyReelContainTW();
    const ReelAnimationEffects* getBannerAnimationEffectsForReel(const Shared<SlotReel>& reel) const;
    Routine expandWildBannerOnReel(Shared<SlotReel> reel, bool shouldPlaySounds);

    List<ReelAnimationEffects> reelAnimationInfo;
    bool isFadingSymbolsAndSlidingTWToBottom = false;
    float TW_SYMBOL_SLIDE_SPEED = 3.25f;
    float SYMBOL_FADE_OUT_TIME = 0.75f;

protected:
    /// Reel ids, from 1, of the banners; only ever added to.
    List<int> twBannerActiveOnReelList;
    int numberOfBannersExpanding = 0;
};

} // namespace casino
