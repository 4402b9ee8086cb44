#pragma once

#include "bonus/wheel/WheelGameIntoPickingGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <map>
#include <optional>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The ocean wheel: credit slices pay at once, and each animal slice sets the picks' board to that animal's.
class gen21WheelOceanGame : public WheelGameIntoPickingGame {
public:
    static void describe(Description<gen21WheelOceanGame>& type);

    void init() override;

    /// The animal, and so the board, that a slice's bonus game names; any other key is the first.
    static int animalOf(std::string_view bonusGameKey);

    std::string bonusTransitionAudioKey = "bonus_challenge_wipe_transition";
    std::string wheelClickToSpinAudioKey = "wheel_click_to_spin";
    std::string wheelSlowsAudioKey = "wheel_slows_music";
    std::string progressivePoolIntroAnimName = "intro";
    std::string spinButtonIntroAnimName = "intro";
    std::string spinButtonPickMeAnimName = "spin_pickme";
    std::string spinPressedAnimationName = "spin_pressed";
    std::string wheelIntroAnimationName = "intro";
    std::string wheelFXAnimationName = "anim";
    std::string wheelSliceExplosionAnimationName = "anim";
    float delayBeforeWheelIntro = 1;
    float MIN_PICKME_WAIT_TIME = 1;
    float MAX_PICKME_WAIT_TIME = 3;
    Ref<Animator> spinButtonAnimator;
    List<Ref<Animator>> progressivePoolAnimators;
    Ref<Animator> wheelAnimator;
    Ref<Animator> wheelExplosion;
    Ref<Animator> wheelFX;
    List<Ref<Animator>> winCharacterAnimators;
    bool introIsPlaying = true;
    bool pickmeAllowed = false;

protected:
    void update() override;
    void onSwipeStart() override;
    Routine onSpinClickedCoroutine() override;
    Routine onWheelSpinCompleteCoroutine() override;

private:
    Routine doIntroAnimation();
    Routine pickMeCallback();

    std::optional<CoroutineRepeater> pickmeRepeater;
};

} // namespace casino
