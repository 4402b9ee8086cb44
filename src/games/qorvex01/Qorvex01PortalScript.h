#pragma once

#include "bonus/portals/PortalScript.h"
#include "platform/math/Color.h"

namespace casino {

/// The farm's portal: the reels are emptied one symbol at a time before a pasture banner is laid out on each root, a
/// random banner's sign wiggles to invite a pick, and the picked banner's goats eat their grass before the others show
/// what they held, dimmed.
class Qorvex01PortalScript : public PortalScript {
public:
    static constexpr Color DIM_GREY{0.25f, 0.25f, 0.25f, 1};

    static void describe(Description<Qorvex01PortalScript>& type);

    /// The amount that a credits banner not picked makes up from two draws in [0, 1]: 5 to 25 bets, in steps of 5,
    /// its count of fives rounded half to even.
    static int64_t madeUpCredits(double r1, double r2, int64_t betAmount);

    void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier) override;
    void beginPortalReveals(Ref<SceneObject> objClicked) override;

    Routine clearBoardThenBeginPortal(List<Ref<SceneObject>> bannerRoots, List<Shared<BannerInfo>> banners,
        Ref<SceneObject> bannerOverlay, Shared<SlotOutcome> outcome, int64_t multiplier);
    void destroySigns();
    Routine eatGrassAndReveal(Ref<SceneObject> target);

protected:
    Routine playPickMeAnimation() override;
    void processCreditsBannerText(
        const Ref<SceneObject>& bannerTextObject, Text header, Text center, Text footer) override;
    void revealBanners() override;
    void destroyPortalBanners() override;

private:
    /// The amount of a credits banner: the outcome's, or a made-up one on a banner that was not picked.
    int64_t creditsShown() const;

    Ref<SceneObject> _pickedPasture;
};

} // namespace casino
