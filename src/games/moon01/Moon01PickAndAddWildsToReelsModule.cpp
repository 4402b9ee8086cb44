#include "games/moon01/Moon01PickAndAddWildsToReelsModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Moon01PickAndAddWildsToReelsModule, StagedPickAndAddWildsModule);

void Moon01PickAndAddWildsToReelsModule::describe(Description<Moon01PickAndAddWildsToReelsModule>& type)
{
    using Module = Moon01PickAndAddWildsToReelsModule;
    type.field("countBoxAnimator", &Module::countBoxAnimator)
        .field("PICK_OBJ_PICKME_ANIM_NAME", &Module::PICK_OBJ_PICKME_ANIM_NAME)
        .field("BOX_PICKME_ANIM_LENGTH", &Module::BOX_PICKME_ANIM_LENGTH)
        .field("PICK_OBJ_STILL_ANIM_NAME", &Module::PICK_OBJ_STILL_ANIM_NAME)
        .field("PICK_OBJ_REVEAL_ANIM_NAME", &Module::PICK_OBJ_REVEAL_ANIM_NAME)
        .field("PICK_OBJ_REVEAL_GRAY_ANIM_NAME", &Module::PICK_OBJ_REVEAL_GRAY_ANIM_NAME)
        .field("PICK_UI_INTRO_ANIM_NAME", &Module::PICK_UI_INTRO_ANIM_NAME)
        .field("PICK_UI_OUTRO_ANIM_NAME", &Module::PICK_UI_OUTRO_ANIM_NAME)
        .field("COUNT_BOX_SLIDE_IN_ANIM_NAME", &Module::COUNT_BOX_SLIDE_IN_ANIM_NAME)
        .field("COUNT_BOX_SLIDE_OUT_ANIM_NAME", &Module::COUNT_BOX_SLIDE_OUT_ANIM_NAME);
}

StagedPickAndAddWildsModule::Staging Moon01PickAndAddWildsToReelsModule::staging() const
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
