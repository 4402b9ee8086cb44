#pragma once

#include "slots/games/cascade/HeldTumbleSlotBaseGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The cascade machine whose bonus symbols announce free spins or a wheel: the cascade is held, the panels slide
/// away and a full-screen transition plays; a second one brings the game back, and the held cascade goes on.
class Gen21 : public HeldTumbleSlotBaseGame {
public:
    static constexpr float BIG_WIN_DELAY = 1.0f;
    static constexpr float MUSIC_FADE_OUT = 2.0f;
    static constexpr float INTRO_VO_DELAY = 0.6f;

    static void describe(Description<Gen21>& type);

    void reelsStoppedCallback() override;
    void onBigWinNotification(int64_t payout) override;
    void doSpecialOnBonusGameEnd() override;
    Routine playBonusAcquiredEffects() override;
    Routine animateAllBonusSymbols() override;

    Routine playBonusGameTransition(std::string transitionName);
    void deactivateSymbols();
    void slideOutSpinPanel();
    Routine transitionToBaseGame(std::string animationName);
    void restoreBaseGame();

    Ref<Animator> freeSpinTransitionAnimator;
    std::string freeSpinTransitionName;
    std::string freeSpinTransitionToBaseName;
    std::string wheelBonusTransitionName;
    std::string wheelBonusTransitionToBaseName;
    Ref<SceneObject> backgroundSlider;
    /// Which bonus the transition is for: the way back plays that bonus's animation.
    bool doingFreeSpins = false;

private:
    Routine delayBigWinNotification(int64_t payout);
};

} // namespace casino
