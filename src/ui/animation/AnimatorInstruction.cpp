/*
 * Ties the members of AnimatorInstruction to the names under which templates give them; it starts
 * no animator itself, so the delays and the starting place are for its user to apply.
 */
#include "ui/animation/AnimatorInstruction.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

void AnimatorInstruction::describe(Description<AnimatorInstruction>& type)
{
    type.field("animator", &AnimatorInstruction::animator)
        .field("ANIMATION_NAME", &AnimatorInstruction::ANIMATION_NAME)
        .field("DELAY_TIME", &AnimatorInstruction::DELAY_TIME)
        .field("POST_START_ANIMATION_WAIT", &AnimatorInstruction::POST_START_ANIMATION_WAIT)
        .field("startingLocation", &AnimatorInstruction::startingLocation);
}

} // namespace casino
