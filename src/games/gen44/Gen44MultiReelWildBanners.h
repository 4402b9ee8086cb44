#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "platform/base/OrderedMap.h"
#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class StandardMutation;

/// One of the three banners that stand over the middle reels of the machine.
struct Gen44WildBanner {
    static void describe(Description<Gen44WildBanner>& type);

    bool isActive = false;
    AnimationListController::AnimationInformationList teaseAnimations;
    AnimationListController::AnimationInformationList idleAnimations;
    AnimationListController::AnimationInformationList expandAnimations;
    AnimationListController::AnimationInformationList paylineAnimations;
};

/// The banners over the second to fourth reels: one now and then teases while the reels spin, those of the reels that
/// the server turns wild unfold in a random order before the stop, and they fold back as the next spin starts.
class Gen44MultiReelWildBanners : public SlotModule {
public:
    static void describe(Description<Gen44MultiReelWildBanners>& type);

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override;
    /// The reels change again once they rest, for what spun past before the stop is not what the wins are shown on.
    bool needsToExecuteOnReelsStoppedCallback() override { return static_cast<bool>(featureMutation); }
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPaylineDisplay() override { return true; }
    Routine executeOnPaylineDisplay(
        Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor) override;

    float minInterval = 0.5f;
    float maxInterval = 1.5f;
    std::string bannerVO = "freespin_vertical_wild_reveal_vo";
    float bannerVODelay = 3;
    List<Gen44WildBanner> wildBanners;

    /// Reel indexes from 0, as the mutation names them, to their entry of `wildBanners`.
    OrderedMap<int, int> wildBannerInfoByReelID;
    Shared<StandardMutation> featureMutation;
    bool isFirstBanner = true;

protected:
    void onCreate() override;
    void update() override;

    Routine doTeaseAnimation();

private:
    Gen44WildBanner* bannerAt(int reel);
    Routine play(AnimationListController::AnimationInformationList list);

    std::optional<CoroutineRepeater> teaseAnimationController;
};

} // namespace casino
