/*
 * Registers the animator, strip key and animations of a reel that can grow under the field names
 * that its type description uses.
 */
#include "slots/engine/expanding/ExpandingReelData.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

void ExpandingReelData::describe(Description<ExpandingReelData>& type)
{
    type.field("reelExpansionAnimator", &ExpandingReelData::reelExpansionAnimator)
        .field("reelStripKeyName", &ExpandingReelData::reelStripKeyName)
        .field("reelExpansionAnimations", &ExpandingReelData::reelExpansionAnimations);
}

} // namespace casino
