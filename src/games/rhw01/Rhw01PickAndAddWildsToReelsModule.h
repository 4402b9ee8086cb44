/*
 * Holds the names and timings of one game's pick stage and hands them to the base through two
 * overrides. staging gives the sounds and states, and wildCountBox gives the animator on which the
 * count box's slide states are meant to play, so the two must be kept in step.
 */
#pragma once

#include "slots/modules/picks/StagedPickAndAddWildsModule.h"

namespace casino {

/// Red Hot Wheels' pick before each free spin: a ring box is picked, and diamonds fall onto the reels as wilds.
class Rhw01PickAndAddWildsToReelsModule : public StagedPickAndAddWildsModule {
public:
    static constexpr const char* PICK_STAGE_MUSIC = "FreespinPickRedezer";
    static constexpr const char* SHOW_DIAMOND_PICK_UI_SOUND = "TransitionFreespinRedezer";
    static constexpr const char* DIAMOND_PICK_UI_INTRO_ANIM_NAME = "rhw01_FreeSpins_PickingObject_BKGReference_Intro";
    static constexpr const char* HIDE_DIAMOND_PICK_UI_SOUND = "RingBoxOverlayDrops";
    // The endings differ in case between states, outro here and Outro for the count box, so use
    // the constant and do not derive one name from another.
    static constexpr const char* DIAMOND_PICK_UI_OUTRO_ANIM_NAME = "rhw01_FreeSpins_PickingObject_BKGReference_outro";
    static constexpr const char* BOX_STILL_ANIM_NAME = "rhw01_FreeSpins_PickingObject_Still";
    static constexpr const char* SPIN_STAGE_MUSIC = "FreespinSpinRedezer";
    static constexpr const char* RING_BOX_PICKME_ANIM_SOUND = "RingBoxPickMe";
    static constexpr const char* BOX_PICKME_ANIM_NAME = "rhw01_FreeSpins_PickingObject_PickMe";
    // Serves for the picked box and for the others, so a change here alters both reveals.
    static constexpr const char* BOX_REVEAL_ANIM_NAME = "rhw01_FreeSpins_PickingObject_Reveal";
    static constexpr const char* RING_BOX_REVEAL_SOUND = "RingBoxRevealNumWilds";
    static constexpr const char* RING_BOX_REVEAL_OTHERS_SOUND = "RingBoxRevealOtherBoxes";
    // Goes with the sound of the unpicked boxes only; the picked box's sound is given no delay in
    // staging.
    static constexpr float RING_BOX_REVEAL_OTHERS_SOUND_DELAY = 0.25f;
    // The spaces are part of the state's name.
    static constexpr const char* DIAMOND_COUNT_BOX_SLIDE_IN_ANIM_NAME = "rhw01_FreeSpins_diamond count box_Intro";
    static constexpr const char* DIAMOND_WILDS_COUNTER_SOUND = "DiamondSpinsSparklyRedezer";
    static constexpr const char* DIAMOND_COUNT_BOX_SLIDE_OUT_ANIM_NAME = "rhw01_FreeSpins_diamond count box_Outro";
    static constexpr float DELAY_BEFORE_SLIDING_PICKS_OFF = 0.5f;
    static constexpr float PICK_UI_SLIDE_OFF_TIME = 0.5f;
    static constexpr float WAIT_BEFORE_FINAL_CLEANUP_OF_PICK_STAGE = 0.25f;
    static constexpr float WAIT_AFTER_DIAMON_BOX_COUNT_SLIDES_OUT = 1.6f;
    static constexpr float HALF_DIAMOND_BOX_COUNT_SLIDE_IN_TIME = 0.5f;

    static void describe(Description<Rhw01PickAndAddWildsToReelsModule>& type);

    // Filled from the scene through describe, and null until then.
    Ref<Animator> diamondCountBoxAnimator;

protected:
    Staging staging() const override;
    Ref<Animator> wildCountBox() const override { return diamondCountBoxAnimator; }
};

} // namespace casino
