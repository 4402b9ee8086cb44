#include "games/nitwicks01/Nitwicks01PickAndAddWildsToReelsModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Nitwicks01PickAndAddWildsToReelsModule, StagedPickAndAddWildsModule);

void Nitwicks01PickAndAddWildsToReelsModule::describe(Description<Nitwicks01PickAndAddWildsToReelsModule>& type)
{
    type.field("countBoxAnimator", &Nitwicks01PickAndAddWildsToReelsModule::countBoxAnimator);
}

StagedPickAndAddWildsModule::Staging Nitwicks01PickAndAddWildsToReelsModule::staging() const
{
    return {
        .pickStageVoiceOver = PICK_STAGE_START_VO,
        .pickStageMusic = PICK_STAGE_MUSIC,
        .stageShowSound = SHOW_DIAMOND_PICK_UI_SOUND,
        .stageIntroState = PICK_UI_INTRO_ANIM_NAME,
        .stageHideSound = HIDE_DIAMOND_PICK_UI_SOUND,
        .stageOutroState = PICK_UI_OUTRO_ANIM_NAME,
        .stillState = PICK_OBJ_STILL_ANIM_NAME,
        .endOfStageSounds = {FIGHT_BELL_SOUND, BOXING_AMBIENCE_NOISE},
        .spinStageMusic = SPIN_STAGE_MUSIC,
        .pickMeSound = OBJECT_PICKME_ANIM_SOUND,
        .pickMeState = PICK_OBJ_PICKME_ANIM_NAME,
        .pickMeLength = BOX_PICKME_ANIM_LENGTH,
        .revealState = PICK_OBJ_REVEAL_ANIM_NAME,
        .revealSound = OBJECT_REVEAL_SOUND,
        .revealSecondSound = OBJECT_REVEAL_NUM_WILDS_SOUND,
        .revealSecondSoundDelay = OBJECT_REVEAL_NUM_WILDS_DELAY,
        .revealLastSpinSound = OBJECT_REVEAL_LAST_SPIN_SOUND,
        .revealLastSpinDelay = OBJECT_REVEAL_LAST_SPIN_DELAY,
        .notPickedState = PICK_OBJ_REVEAL_ANIM_NAME,
        .notPickedSound = OBJECT_REVEAL_OTHERS_SOUND_KEY,
        .isNotPickedSoundMapped = true,
        .notPickedSoundDelay = PICK_REVEAL_OTHER_SOUND_DELAY,
        .countBoxSlideInState = COUNT_BOX_SLIDE_IN_ANIM_NAME,
        .countOnSound = MAZZLE_FACE_WIPE_SOUND,
        .countOnSoundForm = CountOnSound::Delayed,
        .countOnSoundDelay = MAZZLE_FACE_WIPE_SOUND_DELAY,
        .countBoxSlideOutState = COUNT_BOX_SLIDE_OUT_ANIM_NAME,
        .landSound = DROP_EFFECT_LAND_SOUND,
    };
}

} // namespace casino
