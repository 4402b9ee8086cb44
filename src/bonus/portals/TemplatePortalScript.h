#pragma once

#include "bonus/portals/PortalScript.h"

namespace platform {
class Animator;
}

namespace casino {

/// A banner portal whose banners are whole animated pieces: each reveals what it hides by playing its own states, so
/// there are no separate reveal banners and nothing flies out.
class TemplatePortalScript : public PortalScript {
public:
    static void describe(Description<TemplatePortalScript>& type);

    static constexpr const char* REVEAL_BONUS_SOUND_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* REVEAL_BONUS_VO_KEY = "bonus_portal_reveal_bonus_vo";
    static constexpr const char* PICKEM_TRANSITION_SOUND_KEY = "bonus_portal_transition_picking";
    static constexpr const char* FREESPINS_TRANSITION_SOUND_KEY = "bonus_portal_transition_freespins";

    void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier) override;
    void beginPortalReveals(Ref<SceneObject> objClicked) override;

    void playTransitionAnimationSounds();

protected:
    Routine playPickMeAnimation() override;
    Routine doBeginPortalReveals(Ref<SceneObject> objClicked, RevealDelegate revealDelegate) override;
    /// The banners carry their own texts.
    void setCorrectLabel(const Shared<BannerTextInfo>& banner, Text header, Text center, Text footer) override {}
    void revealBanners() override;
    Routine fadePortalBanners() override;
    void destroyPortalBanners() override;

    Ref<SceneObject> backgroundAnchor;
    Ref<SceneObject> backgroundTemplate;
    Ref<SceneObject> backgroundObject;

    std::string portalRevealAnimationName;
    std::string freeSpinRevealAnimationName;
    std::string challengeRevealAnimationName;
    std::string creditRevealAnimationName;
    std::string freeSpinNotPickedAnimationName;
    std::string challengeNotPickedAnimationName;
    std::string creditNotPickedAnimationName;
    std::string freeSpinRevealFadeAnimationName;
    std::string challengeRevealFadeAnimationName;
    std::string creditRevealFadeAnimationName;
    std::string freeSpinNotPickedFadeAnimationName;
    std::string challengeNotPickedFadeAnimationName;
    std::string creditNotPickedFadeAnimationName;
    std::string pickMeAnimationName;
    std::string idleAnimationName;

    Vec3 bannerPositionOffset;
    Vec3 bannerScale = Vec3::one();
    float REVEAL_BONUS_VO_DELAY = 0;
    float REVEAL_BONUS_SOUND_DELAY = 0;
    /// Below a banner, the labels that show the credit prize.
    List<std::string> creditLabelPaths;

private:
    Ref<Animator> getAnimatorForBanner(const Ref<SceneObject>& banner) const;
    void assignCreditLabel(const Ref<Transform>& target, const std::string& creditText);
    void playOn(const Ref<SceneObject>& banner, const std::string& state) const;
    void showCredits(const Ref<SceneObject>& banner);
    /// The state that a banner now in `state` fades with, or empty.
    std::string fadeStateFor(const std::string& state) const;

    float DELAY_BETWEEN_BANNER_REVEALS = 1;
    float MIN_PICKME_WAIT_TIME = 2;
    float MAX_PICKME_WAIT_TIME = 3;
    float TRANSITION_ANIM_SOUND_DELAY = 0;
    bool needsToPlayTransitionAnimationSounds = false;
};

} // namespace casino
