#pragma once

#include "bonus/portals/PortalScript.h"

namespace casino {

/// The abbey's banners before a door: the door waits on the first frame of the bonus won, opens at the click, and
/// the other banners are revealed once it stands open; it closes before the bonus begins.
class Downton01PortalScript : public PortalScript {
public:
    static void describe(Description<Downton01PortalScript>& type);

    static constexpr const char* DOOR_BELLS_STATE = "downton01_doorReveal_bells";
    static constexpr const char* DOOR_FREE_SPINS_STATE = "downton01_doorReveal_freeSpins";
    static constexpr const char* DOOR_BELLS_OPEN_STATE = "downton01_doorReveal_bells_open";
    static constexpr const char* DOOR_FREE_SPINS_OPEN_STATE = "downton01_doorReveal_freeSpins_open";
    static constexpr const char* DOOR_CLOSED_STATE = "Closed";
    static constexpr const char* BANNER_PICKME_STATE = "downton01_portalPickme_anim";
    static constexpr const char* TEXT_PICKME_STATE = "downton01_portalPickmeText_anim";
    static constexpr const char* TEXT_ANIMATOR_NAME = "Text Animator";

    void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier) override;
    void beginPortalReveals(Ref<SceneObject> objClicked) override;

protected:
    Routine playPickMeAnimation() override;
    Routine playBannerPickMe(int index) override;
    Routine doAnimateBannerAndFlyout(Ref<SceneObject> banner) override;
    void beginBonus() override;

    Routine setDoorClosed();

    Ref<Animator> doorReveal;
    List<Ref<Animator>> bannerTextAnimators;

private:
    void freezeDoorOnTheBonusWon();
    void collectAnimators();

    /// Whether the door plays an opening at the click, which the reveal then waits to see open.
    bool isDoorOpening = false;
};

} // namespace casino
