#pragma once

#include "bonus/portals/PortalScript.h"

namespace casino {

/// The picture house's banners over the reels, each played by its own animator: the banner picked plays its reveal
/// before the bonus behind it shows in colour, and the bonuses not won show in monochrome.
class Osa02PortalScript : public PortalScript {
public:
    static void describe(Description<Osa02PortalScript>& type);

    static constexpr const char* PICKME_ANIMATION_NAME = "banner_clickMe_Pickme";
    static constexpr const char* REVEAL_ANIMATION_NAME = "banner_clickMe_Reveal";
    static constexpr const char* FREESPIN_REVEAL_ANIMATION = "FreeSpins_Banner";
    static constexpr const char* CHALLENGE_REVEAL_ANIMATION = "HatPick_Banner";
    static constexpr const char* CHALLENGE_REVEAL_SOUND = "PortalRevealHatPickOSA02";
    static constexpr const char* FREESPIN_REVEAL_SOUND = "PortalRevealFreespinCrowOSA02";
    /// From the click-me banner's reveal state to its going.
    static constexpr float CLICKME_REVEAL_LENGTH = 1.1f;

    void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier) override;

protected:
    Routine playPickMeAnimation() override;
    Routine playBannerPickMe(int index) override;
    Ref<SceneObject> createRevealBanner(BannerType bannerName, const Ref<SceneObject>& parentBanner) override;
    Routine doBeginPortalReveals(Ref<SceneObject> objClicked, RevealDelegate revealDelegate) override;
    Routine doAnimateBannerAndFlyout(Ref<SceneObject> banner) override;

    Routine playPickedBannerAnimation(Ref<SceneObject> banner);
    Routine showBanner(Ref<SceneObject> banner);

    /// The name of the shader that draws the bonuses not won; none leaves their shaders.
    std::string monochrome;
    bool firstReveal = true;

private:
    /// The kind that the picked banner reveals: a credit prize shows the third kind, as the base does.
    std::optional<BannerType> wonBannerType() const;
};

} // namespace casino
