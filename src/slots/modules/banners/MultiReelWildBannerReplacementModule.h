#pragma once

#include "platform/base/EnumNames.h"
#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class StandardMutation;

/// Switches on a banner that stands over each reel that the server turns wild, after a pre-place effect, and changes
/// the reels' symbols once they rest: into the mutation's symbol, one tall symbol, or "BL" symbols that turn into "WD"
/// as the next spin starts.
class MultiReelWildBannerReplacementModule : public SlotModule {
public:
    static void describe(Description<MultiReelWildBannerReplacementModule>& type);

    enum class PresentationType { DuringReelSpin, OnReelsStop };

    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return static_cast<bool>(featureMutation); }
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnPaylineDisplay() override { return shouldAnimateWithPaylines; }
    Routine executeOnPaylineDisplay(
        Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor) override;

    PresentationType presentationType = PresentationType::DuringReelSpin;
    std::string INTRO_SOUND_BG = "basegame_vertical_wild_bg";
    AnimationListController::AnimationInformationList introAnimationInfo;
    List<AnimationListController::AnimationInformationList> prePlaceEffectAnimationInfo;
    float DELAY_BETWEEN_BANNERS = 0;
    float DELAY_AFTER_BANNERS = 0;
    List<Ref<SceneObject>> bannerObjects;
    bool shouldEnableDisableWithAnimation = false;
    List<AnimationListController::AnimationInformation> bannerDisableAnimations;
    bool shouldAnimateWithPaylines = true;
    List<AnimationListController::AnimationInformation> bannerPaylineAnimationInfo;
    std::string BANNER_SOUND_KEY;
    std::string FINAL_BANNER_SOUND_KEY;
    std::string VERTICAL_WILD_REVEAL_VO = "basegame_vertical_wild_reveal_vo";
    float WILD_REVEAL_VO_DELAY = 0;
    std::string VERTICAL_WILD_END_SOUND = "basegame_vertical_wild_bg_end";
    float featureEndSoundDelay = 0;
    float bannerRevealLength = 0;
    float POST_BANNERS_REVEAL_WAIT = 0;
    bool mutateToTallSymbolOnNextSpin = false;
    bool mutateToSmallSymbolsOnNextSpin = false;

    Shared<StandardMutation> featureMutation;
    List<bool> bannersActivated;
    bool isFinalBanner = false;

protected:
    virtual Routine handleBannerMutations();
    virtual Routine doBannerAnimationSequences(int reelID);

    void playIntroMusic() const;
    /// Shows the banner object and its first pose at once.
    static void showBanner(const Ref<SceneObject>& banner);
    /// `changing` counts the changes still playing.
    void mutateVisibleSymbols(const Shared<int>& changing);

private:
    bool isBannerShown(int reel) const;
};

ENUM_NAMES(MultiReelWildBannerReplacementModule::PresentationType, DuringReelSpin, OnReelsStop);

} // namespace casino
