#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// One hourglass of the witch's field: it turns over to show its credits, or the witch who ends the bonus.
class Oz02Hourglass : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Oz02Hourglass>& type);

    static constexpr float TIME_PICKME_ANIMATION = 1.2f;
    static constexpr float TIME_HOURGLASS_ANIMATION = 3.1f;
    static constexpr float DESIRED_TIME_HOURGLASS_ANIMATION = 3.1f;
    static constexpr const char* BAD_CLICK_SPRITE_NAME = "EndsBonus_m";
    static constexpr const char* CLICK_HOURGLASS = "HG_select_hourglass";
    static constexpr const char* REVEAL_LOSS_1 = "HG_Reveal_Witch";
    static constexpr const char* REVEAL_LOSS_2 = "ww_laughs";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";

    bool alreadyChosen() const { return _alreadyChosen; }
    void setAlreadyChosen(bool chosen) { _alreadyChosen = chosen; }

    void setup();
    Routine playShowEffect();
    Routine playPickMeAnimation();
    Routine revealWin(int64_t credits);
    Routine revealLoss(int64_t credits);
    void changeIntoWitch();
    /// Shows what an hourglass that the player left held, greyed; its sound is left out once the player skips.
    void doDistractor(bool isWitch, int64_t credits, bool withSound = true);
    void updateWinLabel(int64_t credits);
    void setGlowActive(bool active);

    Ref<Sprite> button;
    Ref<Label> label;
    Ref<Animator> showEffect;
    Ref<Animator> sheenEffect;
    Ref<Animator> glowEffect;

private:
    bool _alreadyChosen = false;
    const Vec3 LOSS_LABEL_POSITION{0, -100, -10};
};

} // namespace casino
