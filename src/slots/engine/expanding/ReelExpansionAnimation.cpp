/*
 * Binds the two heights and the two animation lists of a reel expansion to string keys through a
 * Description; both heights are 0 until filled.
 */
#include "slots/engine/expanding/ReelExpansionAnimation.h"

#include "platform/templates/Description.h"

namespace casino {

void ReelExpansionAnimation::describe(Description<ReelExpansionAnimation>& type)
{
    type.field("fromHeightValue", &ReelExpansionAnimation::fromHeightValue)
        .field("toHeightValue", &ReelExpansionAnimation::toHeightValue)
        .field("preExpansionAnimationInfo", &ReelExpansionAnimation::preExpansionAnimationInfo)
        .field("animationInfo", &ReelExpansionAnimation::animationInfo);
}

} // namespace casino
