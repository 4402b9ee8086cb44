/*
 * Binds a hold height and the name of its animation to string keys through a Description.
 */
#include "slots/engine/expanding/ReelHeightHoldInfo.h"

#include "platform/templates/Description.h"

namespace casino {

void ReelHeightHoldInfo::describe(Description<ReelHeightHoldInfo>& type)
{
    type.field("height", &ReelHeightHoldInfo::height).field("holdAnimation", &ReelHeightHoldInfo::holdAnimation);
}

} // namespace casino
