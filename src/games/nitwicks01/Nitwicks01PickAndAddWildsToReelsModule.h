/*
 * Supplies names, timings and two small hooks to the shared staged pick module, which runs the
 * stage itself. The constants feed the Staging value that staging() builds anew on each call. The
 * hooks give the base the count box to animate and tell it once that the first pick phase is on.
 */
#pragma once

#include <utility>

#include "slots/modules/picks/StagedPickAndAddWildsModule.h"

namespace casino {

/// Gadget Goblins' pick before each free spin: a violin case is picked, and boxing gloves punch wilds onto the reels.
class Nitwicks01PickAndAddWildsToReelsModule : public StagedPickAndAddWildsModule {
public:
    static constexpr const char* PICK_STAGE_START_VO = "FreespinPickVONitwicks";
    static constexpr const char* PICK_STAGE_MUSIC = "FreespinNitwicks";
    static constexpr const char* SHOW_DIAMOND_PICK_UI_SOUND = "TransitionFreespinRedezer";
    static constexpr const char* PICK_UI_INTRO_ANIM_NAME = "nitwicks01_FreeSpins_PickingObject_BKGReference_Intro";
    static constexpr const char* HIDE_DIAMOND_PICK_UI_SOUND = "RingBoxOverlayDrops";
    static constexpr const char* PICK_UI_OUTRO_ANIM_NAME = "nitwicks01_FreeSpins_PickingObject_BKGReference_outro";
    static constexpr const char* PICK_OBJ_STILL_ANIM_NAME = "nitwicks01_FreeSpins_PickingObject_Still";
    static constexpr const char* FIGHT_BELL_SOUND = "FightBellNitwicks";
    static constexpr const char* BOXING_AMBIENCE_NOISE = "MazzleBoxingAmbience";
    static constexpr const char* SPIN_STAGE_MUSIC = "BoxingGloveReelSpin";
    static constexpr const char* OBJECT_PICKME_ANIM_SOUND = "ViolinPickMe";
    static constexpr const char* PICK_OBJ_PICKME_ANIM_NAME = "nitwicks01_FreeSpins_PickingObject_PickMe";
    // Serves the picked object and, through notPickedState in staging(), the objects left over as
    // well.
    static constexpr const char* PICK_OBJ_REVEAL_ANIM_NAME = "nitwicks01_FreeSpins_PickingObject_Reveal";
    static constexpr const char* OBJECT_REVEAL_SOUND = "PickAViolin";
    static constexpr const char* OBJECT_REVEAL_NUM_WILDS_SOUND = "ViolinRevealNumWilds";
    // Goes with the sound above: staging() hands over both as the second reveal sound and its
    // delay.
    static constexpr float OBJECT_REVEAL_NUM_WILDS_DELAY = 0.25f;
    static constexpr const char* OBJECT_REVEAL_LAST_SPIN_SOUND = "ViolinRevealLastSpin";
    static constexpr float OBJECT_REVEAL_LAST_SPIN_DELAY = 0.75f;
    static constexpr const char* OBJECT_REVEAL_OTHERS_SOUND_KEY = "reveal_not_chosen";
    static constexpr float PICK_REVEAL_OTHER_SOUND_DELAY = 0.25f;
    // The spaces are part of the state name, here and in the outro below.
    static constexpr const char* COUNT_BOX_SLIDE_IN_ANIM_NAME = "nitwicks01_FreeSpins_diamond count box_Intro";
    static constexpr const char* MAZZLE_FACE_WIPE_SOUND = "MazzleFaceWipe";
    static constexpr float MAZZLE_FACE_WIPE_SOUND_DELAY = 0.5f;
    static constexpr const char* COUNT_BOX_SLIDE_OUT_ANIM_NAME = "nitwicks01_FreeSpins_diamond count box_Outro";
    static constexpr const char* DROP_EFFECT_LAND_SOUND = "BoxingGloveImpactNitwicks";
    static constexpr float PICK_SCREEN_SHOW_ALL_DELAY = 0.5f;
    static constexpr float PICK_SCREEN_SLIDE_OFF_DELAY = 0.5f;
    static constexpr float PICK_SCREEN_MINOR_RESET_WAIT = 0.25f;
    static constexpr float DROPPING_FINISHED_DELAY = 1.6f;

    static void describe(Description<Nitwicks01PickAndAddWildsToReelsModule>& type);

    Ref<Animator> countBoxAnimator;
    // Stays true until takeFirstPickPhase() is first called; nothing in this class sets it back,
    // so a new instance is what starts over.
    bool isFirstPickPhase = true;

protected:
    Staging staging() const override;
    Ref<Animator> wildCountBox() const override { return countBoxAnimator; }
    // Reading the flag also clears it: the first call returns true and later calls return false.
    // Ask once per phase and keep the answer, since a second call in the first phase would already
    // report a later one.
    bool takeFirstPickPhase() override { return std::exchange(isFirstPickPhase, false); }
};

} // namespace casino
