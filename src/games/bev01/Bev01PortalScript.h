/*
 * Declares a portal that stages an oil strike around the banners it inherits from PortalScript.
 * beginPortal and the routine strikeOilThenBeginPortal take the same five arguments, the routine
 * form being able to spread the start over several frames. The spout, its particles and the bonus
 * symbol are fields, so the separate routines and the three update methods can share them.
 */
#pragma once

#include "bonus/portals/PortalScript.h"

namespace platform {
// Only Ref handles to these types appear below, so forward declarations are enough here.
class Camera;
class Particles;
} // namespace platform

namespace casino {

class SlotSymbol;

/// The oilfield's banners over the reels: oil gushes from the derrick on the second reel and dies down before the
/// banners are offered, and each banner plays its own pick-me and reveal.
class Bev01PortalScript : public PortalScript {
public:
    static void describe(Description<Bev01PortalScript>& type);

    static constexpr float TIME_BEFORE_PLAYING_BANNER_ANIMATION = 1.0f;
    static constexpr float TIME_GOOP_DOWN_ANIMATION = 1.5f;
    static constexpr float TIME_STOP_SPROUT = 1.5f;
    static constexpr float TIME_FOR_REVEAL = 1.033f;
    static constexpr const char* PORTAL_MUSIC = "PortalBGVuzudev";
    static constexpr const char* INTRO_VO = "BonusYesVOVuzudev";
    static constexpr const char* PICK_VO = "PortalVOVuzudev";
    static constexpr const char* REVEAL_FS = "PortalRevealFreespinVuzudev";
    static constexpr const char* REVEAL_PICKEM = "PortalRevealGusherVuzudev";
    static constexpr const char* PICKME_STATE = "Bev01_BnBanner_Pickme";
    static constexpr const char* REVEAL_STATE = "Bev01_BnBanner_Reveal";
    static constexpr const char* BONUS_SYMBOL_NAME = "BN-4A-3A";
    /// The derrick stands on the second reel.
    static constexpr int BONUS_SYMBOL_REEL = 1;

    void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier) override;
    void beginPortalReveals(Ref<SceneObject> objClicked) override;

    void updateParticleSystemSize(float size);
    void updateParticleSystemLifetime(float value);
    void updateBNSymbolUV(float v);

protected:
    Routine playPickMeAnimation() override;
    Routine playBannerPickMe(int index) override;
    void AnimateBannerFlyout(const Ref<SceneObject>& banner) override;
    void beginBonus() override;

    // Takes its arguments by value where beginPortal takes references. A routine keeps its own
    // copies across suspensions, while the caller's lists may be gone by the time it resumes.
    Routine strikeOilThenBeginPortal(List<Ref<SceneObject>> bannerRoots, List<Shared<BannerInfo>> banners,
        Ref<SceneObject> bannerOverlay, Shared<SlotOutcome> outcome, int64_t multiplier);
    // The banner is passed by value for the same reason: the handle must outlive the call to
    // AnimateBannerFlyout's caller.
    Routine doAnimateBannerAndRemove(Ref<SceneObject> banner);

    Ref<SceneObject> oilSpoutEffectTemplate;
    Ref<Camera> extraCamera;
    List<Ref<Particles>> oilSproutParticles;
    Ref<SceneObject> oilSpoutEffect;
    Shared<SlotSymbol> bonusSymbol;
    float particleSystemStartSize = 0;
    bool firstPick = true;

private:
    void hideBonusSymbol();
    Routine strikeOil();
    Routine stopTheSpout();
};

} // namespace casino
