#pragma once

#include "slots/modules/banners/MultiReelWildBannerReplacementModule.h"

namespace casino {

/// The wild banners of a spin, the first of them doubled, dropped in while pre-place effects run over the reels in a
/// random order, as teasers also over the reels that stay as they are.
class MultiReelWildBannerReplacementModuleWith2xBanner : public MultiReelWildBannerReplacementModule {
public:
    static void describe(Description<MultiReelWildBannerReplacementModuleWith2xBanner>& type);

    Routine executeOnPreSpin() override;

    bool usingDoubleBanners = true;
    List<Ref<SceneObject>> doubleBannerObjects;
    List<AnimationListController::AnimationInformationList> bonusPrePlaceEffectAnimationInfo;
    bool playTeaserPrePlaceEffects = true;
    float WAIT_BETWEEN_PREANIMATIONS = 0;
    float BANNER_ENABLE_DELAY = 0;

    bool firstBanner = true;

protected:
    Routine handleBannerMutations() override;
    Routine doBannerAnimationSequences(int reelID) override;

private:
    Routine playPrePlaceEffect(int reel);
};

} // namespace casino
