/*
 * Holds the sound and animation names of one machine's pick stage, and answers the base class's
 * questions about it through three overrides. staging supplies the names, wildCountBox the
 * animator bound in describe, and takeFirstPickPhase whether this is the first pick.
 */
#pragma once

#include <utility>

#include "slots/modules/picks/StagedPickAndAddWildsModule.h"

namespace casino {

/// Tidal Jaws' pick before each free spin: a shark is picked, and sharks rain onto the reels.
class Shark03PickAndAddWildsToReelsModule : public StagedPickAndAddWildsModule {
public:
    // These constants are public, and staging hands the whole object to sharedStaging, so renaming
    // one means checking that function as well as the .cpp file.
    static constexpr const char* PICK_STAGE_START_VO = "FreespinIntroVOShark3";
    static constexpr const char* PICK_STAGE_MUSIC = "FreespinPickShark3";
    static constexpr const char* SHOW_DIAMOND_PICK_UI_SOUND = "SharkPickOverlayRises";
    static constexpr const char* PICK_UI_INTRO_ANIM_NAME = "intro";
    static constexpr const char* HIDE_DIAMOND_PICK_UI_SOUND = "SharkPickOverlayDropsShark3";
    static constexpr const char* PICK_UI_OUTRO_ANIM_NAME = "outro";
    static constexpr const char* PICK_OBJ_STILL_ANIM_NAME = "still";
    static constexpr const char* POST_PICK_VO = "RainingShark3VO";
    static constexpr const char* SPIN_STAGE_MUSIC = "FreespinSpinShark3";
    static constexpr const char* OBJECT_PICKME_ANIM_SOUND = "DarezidarPickMeShark3";
    static constexpr const char* PICK_OBJ_PICKME_ANIM_NAME = "pickme";
    static constexpr const char* PICK_OBJ_REVEAL_ANIM_NAME = "reveal";
    static constexpr const char* PICK_OBJ_REVEAL_GRAY_ANIM_NAME = "revealGray";
    static constexpr const char* OBJECT_REVEAL_SOUND = "PickADarezidarShark3";
    static constexpr const char* OBJECT_REVEAL_LAST_SPIN_SOUND = "DarezidarRevealLastSpinShark3";
    static constexpr float OBJECT_REVEAL_LAST_SPIN_DELAY = 0.75f;
    static constexpr const char* OBJECT_REVEAL_OTHERS_SOUND_KEY = "reveal_not_chosen";
    static constexpr const char* COUNT_BOX_SLIDE_IN_ANIM_NAME = "intro";
    static constexpr const char* DIAMOND_WILDS_COUNTER_SOUND = "SharkRainWindAmbience";
    static constexpr const char* COUNT_BOX_SLIDE_OUT_ANIM_NAME = "outro";
    static constexpr const char* DROP_EFFECT_LAND_SOUND = "ScatterWildLandsShark3";

    static void describe(Description<Shark03PickAndAddWildsToReelsModule>& type);

    Ref<Animator> countBoxAnimator;
    // Starts true and is cleared by takeFirstPickPhase; nothing here sets it again, so it covers
    // the object's whole life and not a single spin.
    bool isFirstPickPhase = true;

protected:
    Staging staging() const override;
    Ref<Animator> wildCountBox() const override { return countBoxAnimator; }
    // Asking uses up the answer: exchange returns the old value and stores false, so the first
    // call gives true and later ones false. Call it once per phase and keep the result.
    bool takeFirstPickPhase() override { return std::exchange(isFirstPickPhase, false); }
};

} // namespace casino
