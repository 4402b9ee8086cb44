/*
 * Lists the fields of ReelChangeData for the Description system, binding each string key to the
 * member that holds its value.
 */
#include "slots/engine/expanding/ReelChangeData.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

void ReelChangeData::describe(Description<ReelChangeData>& type)
{
    // The keys are plain strings, separate from the members, so renaming a member here leaves its
    // key unchanged for whatever looks it up.
    type.field("paylineSet", &ReelChangeData::paylineSet)
        .field("preReelChangeEffectAnimator", &ReelChangeData::preReelChangeEffectAnimator)
        .field("preReelChangeEffectAnimationName", &ReelChangeData::preReelChangeEffectAnimationName)
        .field("reelChangeAnimation", &ReelChangeData::reelChangeAnimation)
        .field("reelParents", &ReelChangeData::reelParents)
        .field("reelParentsScale", &ReelChangeData::reelParentsScale)
        .field("payboxSizeMultiplier", &ReelChangeData::payboxSizeMultiplier)
        .field("verticalSpacingMultiplier", &ReelChangeData::verticalSpacingMultiplier)
        .field("sounds", &ReelChangeData::sounds);
}

} // namespace casino
