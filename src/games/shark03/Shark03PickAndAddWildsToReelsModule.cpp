#include "games/shark03/Shark03PickAndAddWildsToReelsModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Shark03PickAndAddWildsToReelsModule, StagedPickAndAddWildsModule);

void Shark03PickAndAddWildsToReelsModule::describe(Description<Shark03PickAndAddWildsToReelsModule>& type)
{
    type.field("countBoxAnimator", &Shark03PickAndAddWildsToReelsModule::countBoxAnimator);
}

StagedPickAndAddWildsModule::Staging Shark03PickAndAddWildsToReelsModule::staging() const
{
    return {
        .pickStageVoiceOver = PICK_STAGE_START_VO,
        .pickStageMusic = PICK_STAGE_MUSIC,
        .stageShowSound = SHOW_DIAMOND_PICK_UI_SOUND,
        .stageIntroState = PICK_UI_INTRO_ANIM_NAME,
        .stageHideSound = HIDE_DIAMOND_PICK_UI_SOUND,
        .stageOutroState = PICK_UI_OUTRO_ANIM_NAME,
        .stillState = PICK_OBJ_STILL_ANIM_NAME,
        .endOfStageSounds = {POST_PICK_VO},
        .spinStageMusic = SPIN_STAGE_MUSIC,
        .pickMeSound = OBJECT_PICKME_ANIM_SOUND,
        .pickMeState = PICK_OBJ_PICKME_ANIM_NAME,
        .pickMeLength = BOX_PICKME_ANIM_LENGTH,
        .revealState = PICK_OBJ_REVEAL_ANIM_NAME,
        .revealSound = OBJECT_REVEAL_SOUND,
        .revealLastSpinSound = OBJECT_REVEAL_LAST_SPIN_SOUND,
        .revealLastSpinDelay = OBJECT_REVEAL_LAST_SPIN_DELAY,
        .notPickedState = PICK_OBJ_REVEAL_GRAY_ANIM_NAME,
        .notPickedSound = OBJECT_REVEAL_OTHERS_SOUND_KEY,
        .isNotPickedSoundMapped = true,
        .countBoxSlideInState = COUNT_BOX_SLIDE_IN_ANIM_NAME,
        .countOnSound = DIAMOND_WILDS_COUNTER_SOUND,
        .countOnSoundForm = CountOnSound::HeldAndFaded,
        .countBoxSlideOutState = COUNT_BOX_SLIDE_OUT_ANIM_NAME,
        .landSound = DROP_EFFECT_LAND_SOUND,
    };
}

} // namespace casino
