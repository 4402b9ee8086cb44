#pragma once

#include "bonus/portals/PortalScript.h"

namespace casino {

/// A banner portal that plays its banners' animator states: a pick-me on a random banner, a reveal on the one picked,
/// and a won or a not-won look on each reveal banner. Nothing flies out.
class AnimatorPortalScript : public PortalScript {
public:
    static void describe(Description<AnimatorPortalScript>& type);

    void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier) override;

protected:
    /// Ends of itself once it draws a banner that has been revealed.
    Routine playPickMeAnimation() override;
    Ref<SceneObject> createRevealBanner(BannerType bannerName, const Ref<SceneObject>& parentBanner) override;
    void AnimateBannerFlyout(const Ref<SceneObject>& banner) override;
    Routine doAnimateBannerAndFlyout(Ref<SceneObject> banner) override;

private:
    float TIME_BEFORE_PICKME_STARTS = 2;
    std::string PICKME_ANIMATION_NAME;
    std::string PICKME_REVEAL_NAME;
    std::string FREESPIN_ANIMATION_NAME;
    std::string PICKEM_ANIMATION_NAME;
    std::string FREESPIN_REVEAL_ANIMATION_NAME;
    std::string PICKEM_REVEAL_ANIMATION_NAME;
    float TIME_BEFORE_REVEALS = 1;
};

} // namespace casino
