/*
 * Holds the settings that a shared staged pick module needs for this game, along with three small
 * overrides that answer its questions. Sounds are compile-time constants, while animation names
 * are instance fields that describe registers by the same names, so renaming a field means
 * changing its entry there too.
 */
#pragma once

#include <utility>

#include "slots/modules/picks/StagedPickAndAddWildsModule.h"

namespace casino {

/// The moon pie bakery's pick before each free spin: the pies rise, and the picked one rains wilds.
class Moon01PickAndAddWildsToReelsModule : public StagedPickAndAddWildsModule {
public:
    static constexpr const char* PICK_STAGE_START_VO = "FreespinIntroVOMoonpies";
    static constexpr const char* PICK_STAGE_MUSIC = "FreespinPickMoonpies";
    static constexpr const char* SHOW_DIAMOND_PICK_UI_SOUND = "MoonPickOverlayRises";
    static constexpr const char* HIDE_DIAMOND_PICK_UI_SOUND = "MoonPickOverlayDrops";
    static constexpr const char* POST_PICK_VO = "RainingMoonpiesVO";
    static constexpr const char* SPIN_STAGE_MUSIC = "FreespinSpinMoonpies";
    static constexpr const char* OBJECT_PICKME_ANIM_SOUND = "MoonPiePickMe";
    static constexpr const char* OBJECT_REVEAL_SOUND = "PickAMoonPie";
    static constexpr const char* OBJECT_REVEAL_LAST_SPIN_SOUND = "MoonPickRevealLastSpin";
    static constexpr float OBJECT_REVEAL_LAST_SPIN_DELAY = 0.75f;
    static constexpr const char* OBJECT_REVEAL_OTHERS_SOUND_KEY = "reveal_not_chosen";
    static constexpr const char* DIAMOND_WILDS_COUNTER_SOUND = "MoonSpinMoonpieRainMobile";
    static constexpr const char* DROP_EFFECT_LAND_SOUND = "ScatterWildLandsMoonpies";

    static void describe(Description<Moon01PickAndAddWildsToReelsModule>& type);

    Ref<Animator> countBoxAnimator;
    // True until takeFirstPickPhase is first called; nothing in this class sets it back.
    bool isFirstPickPhase = true;

    std::string PICK_OBJ_PICKME_ANIM_NAME = "pickme";
    float BOX_PICKME_ANIM_LENGTH = 1;
    std::string PICK_OBJ_STILL_ANIM_NAME = "still";
    std::string PICK_OBJ_REVEAL_ANIM_NAME = "reveal";
    std::string PICK_OBJ_REVEAL_GRAY_ANIM_NAME = "revealGray";
    std::string PICK_UI_INTRO_ANIM_NAME = "intro";
    std::string PICK_UI_OUTRO_ANIM_NAME = "outro";
    // The count box has its own pair of states although the values match those of the pick UI, so
    // either pair can change without the other.
    std::string COUNT_BOX_SLIDE_IN_ANIM_NAME = "intro";
    std::string COUNT_BOX_SLIDE_OUT_ANIM_NAME = "outro";

protected:
    Staging staging() const override;
    Ref<Animator> wildCountBox() const override { return countBoxAnimator; }
    // std::exchange returns the old value and stores false in one step, so the first call answers
    // true and later calls false. Asking uses the answer up: call it once per phase and keep the
    // result.
    bool takeFirstPickPhase() override { return std::exchange(isFirstPickPhase, false); }
};

} // namespace casino
