#pragma once

#include "bonus/portals/PortalScript.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class BonusGamePresenter;

/// The bayou's compass: the player presses its button, the needle spins onto the bonus that the spin has won, the other
/// two segments darken one after the other and that bonus starts.
class Bbh01PortalScript : public PortalScript {
public:
    static void describe(Description<Bbh01PortalScript>& type);

    /// The bonus won, which is also its segment and the needle's stop.
    enum class CompassPortalEnum { PappysJugs = 0, HunterBonus = 1, FreeSpins = 2 };

    static constexpr float COMPASS_SPIN_ANIM_LENGTH = 2.5f;
    static constexpr float COMPASS_SPIN_START_SOUND_DELAY = 0.5f;
    static constexpr float COMPASS_STOP_SOUND_DELAY = 0.416f;
    static constexpr float WAIT_BEFORE_DARKING_OUT_OTHERS = 0.75f;
    static constexpr float TIME_BETWEEN_DARK_OUTS = 0.25f;
    static constexpr float WAIT_BEFORE_BONUS_GAME_START = 1;
    static constexpr const char* BUTTON_UP_ANIM_NAME = "up";
    static constexpr const char* NEEDLE_START_POS_ANIM_NAME = "needle_start_pos";
    static constexpr const char* COMPASS_SPIN_SOUND = "PortalCompassSpinBBH";
    static constexpr const char* COMPASS_STOP_SOUND = "PortalCompassStopBBH";
    static constexpr const char* REVEAL_BONUS_SOUND_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* REVEAL_OTHERS_SOUND_KEY = "bonus_portal_reveal_others";
    static constexpr const char* BONUS_PORTAL_BG_MUSIC_KEY = "bonus_portal_bg";

    static constexpr const char* PAPPY_JUG_OUTCOME_NAME = "bbh01_pappy_jug_wheel";
    static constexpr const char* BIG_BUCK_OUTCOME_NAME = "bbh01_big_buck_bonus";
    static constexpr const char* FREESPIN_OUTCOME_NAME = "bbh01_freespin";

    void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier) override;

    /// The spin button's click.
    void onCompassButtonClicked(Ref<SceneObject> buttonObj);
    void resetPortalElements();

    CompassPortalEnum chosenBonus() const { return bonusGame; }

protected:
    void beginBonus() override;
    Routine onSpinButtonClickedCoroutine();

    Ref<SceneObject> portalSceneObject;
    Ref<Animator> spinButtonAnimator;
    Ref<SceneObject> spinButtonText;
    Ref<Animator> needleAnimator;
    /// Indexed by the bonus that each segment stands for.
    List<Ref<SceneObject>> segmentDarkouts{nullptr, nullptr, nullptr};
    Ref<BonusGamePresenter> myPresenter;
    CompassPortalEnum bonusGame = CompassPortalEnum::PappysJugs;
    List<std::string> COMPASS_STOP_POS_NAMES{"pappys_jugs", "hunting_bonus", "free_spins"};

private:
    /// Marks the outcome with the bonuses that it holds and leaves their outcomes with the bonus manager; false when
    /// it holds none of them.
    bool readWonBonus();
    void terminatePortal();
    Ref<BonusGamePresenter> presenterOfPortal() const;
};

} // namespace casino
