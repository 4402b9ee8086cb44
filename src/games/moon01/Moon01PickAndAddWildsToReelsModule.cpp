/*
 * Supplies this game's names, sounds and count box to the shared pick-and-add-wilds module, which
 * runs the stages itself. Its one piece of logic is staging, which builds the record that the
 * shared code works from.
 */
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

// The shared record is built first and three of its entries are then replaced; set earlier, they
// would be lost. notPickedState copies the field's present value, so a change to the field shows
// from the next call on.
StagedPickAndAddWildsModule::Staging Moon01PickAndAddWildsToReelsModule::staging() const
{
    Staging stage = sharedStaging(*this);
    stage.endOfStageSounds = {POST_PICK_VO};
    stage.notPickedState = PICK_OBJ_REVEAL_GRAY_ANIM_NAME;
    stage.countOnSound = DIAMOND_WILDS_COUNTER_SOUND;
    return stage;
}

} // namespace casino
