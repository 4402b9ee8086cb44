#pragma once

#include "slots/games/cascade/HeldTumbleSlotBaseGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The clockwork cascade machine. A bonus holds the cascade: the interface fades, the gears turn, the reels go and a
/// portal opens before the bonus is made; behind the bonus the game is put back and the cascade goes on.
class Ruraru01 : public HeldTumbleSlotBaseGame {
public:
    static constexpr const char* START_GEAR_ANIM_NAME = "Base_Idle_Gears_rotating";
    static constexpr const char* PORTAL_TRANSITION_ANIM_NAME = "Anim";
    static constexpr const char* PORTAL_TRANSITION_MUSIC_KEY = "bonus_portal_transition_to_portal";
    static constexpr float MUSIC_FADE_OUT = 2.0f;

    static void describe(Description<Ruraru01>& type);

    void reelsStoppedCallback() override;
    void doSpecialOnBonusGameEnd() override;
    Routine animateAllBonusSymbols() override;

    void activateReels(bool isActive);
    Routine fadeOutUIPanels();
    Routine restoreBaseGame();
    void restoreUIPanelsAlpha();
    /// The name is not used: this machine has one transition for every bonus.
    Routine playBonusGameTransition(std::string transitionName);
    /// A slide in place of the fade, for a scene that wants the panels to leave.
    void slideOutUIPanels();
    void restoreUIPanelPositions();

    Ref<Animator> gearAnimator;
    Ref<Animator> portalTransitionAnimator;
    List<Ref<SceneObject>> reelGos;
    Ref<SceneObject> backgroundSlider;
    float FADE_TIME = 0.5f;
    float WAIT_BEFORE_BONUS_OUTCOME_ANIMS = 1;
};

} // namespace casino
