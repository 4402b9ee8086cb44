#include "bonus/picking/configurable/MultiplierCell.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

void MultiplierCell::describe(Description<MultiplierCell>& type)
{
    type.field("container", &MultiplierCell::container)
        .field("animator", &MultiplierCell::animator)
        .field("cellBurst", &MultiplierCell::cellBurst);
}

} // namespace casino
