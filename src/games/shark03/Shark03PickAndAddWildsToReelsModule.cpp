/*
 * Fills in the staging that the base class asks for, and binds the count box's animator to its
 * template field.
 */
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
    // The shared values come first, so that the three set below replace whatever it gave for them.
    Staging stage = sharedStaging(*this);
    stage.endOfStageSounds = {POST_PICK_VO};
    stage.notPickedState = PICK_OBJ_REVEAL_GRAY_ANIM_NAME;
    stage.countOnSound = DIAMOND_WILDS_COUNTER_SOUND;
    return stage;
}

} // namespace casino
