/*
 * Supplies the sounds, animation states and timings of a pick stage as one Staging value, and
 * leaves the running of the stage to StagedPickAndAddWildsModule. The only field described for the
 * scene is the count box's animator.
 */
#include "games/rhw01/Rhw01PickAndAddWildsToReelsModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Rhw01PickAndAddWildsToReelsModule, StagedPickAndAddWildsModule);

void Rhw01PickAndAddWildsToReelsModule::describe(Description<Rhw01PickAndAddWildsToReelsModule>& type)
{
    type.field("diamondCountBoxAnimator", &Rhw01PickAndAddWildsToReelsModule::diamondCountBoxAnimator);
}

// Picked and unpicked boxes open with the same state and differ in their sound and its delay.
// Fields not named here keep Staging's own defaults, and designated initialisers must stay in the
// order in which Staging declares its fields.
StagedPickAndAddWildsModule::Staging Rhw01PickAndAddWildsToReelsModule::staging() const
{
    // No voice-over, and the last spin reveals as any other.
    return {
        .pickStageMusic = PICK_STAGE_MUSIC,
        .isMusicKeptWhenPlaying = true,
        .stageShowSound = SHOW_DIAMOND_PICK_UI_SOUND,
        .stageIntroState = DIAMOND_PICK_UI_INTRO_ANIM_NAME,
        .stageHideSound = HIDE_DIAMOND_PICK_UI_SOUND,
        .stageOutroState = DIAMOND_PICK_UI_OUTRO_ANIM_NAME,
        .stillState = BOX_STILL_ANIM_NAME,
        .spinStageMusic = SPIN_STAGE_MUSIC,
        .pickMeSound = RING_BOX_PICKME_ANIM_SOUND,
        .pickMeState = BOX_PICKME_ANIM_NAME,
        .pickMeLength = BOX_PICKME_ANIM_LENGTH,
        .revealState = BOX_REVEAL_ANIM_NAME,
        .revealSound = RING_BOX_REVEAL_SOUND,
        .notPickedState = BOX_REVEAL_ANIM_NAME,
        .notPickedSound = RING_BOX_REVEAL_OTHERS_SOUND,
        .notPickedSoundDelay = RING_BOX_REVEAL_OTHERS_SOUND_DELAY,
        .countBoxSlideInState = DIAMOND_COUNT_BOX_SLIDE_IN_ANIM_NAME,
        .countOnSound = DIAMOND_WILDS_COUNTER_SOUND,
        .countOnSoundForm = CountOnSound::HeldAfterSlideIn,
        .countBoxSlideOutState = DIAMOND_COUNT_BOX_SLIDE_OUT_ANIM_NAME,
    };
}

} // namespace casino
