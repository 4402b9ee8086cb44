/*
 * Registers the pick object as a component on top of PickGameButtonNew and describes its two
 * captions by name, adding no behaviour of its own.
 */
#include "slots/modules/picks/PickAndAddWildsToReelsNewPickem.h"

#include "media/text/LabelWrapper.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickAndAddWildsToReelsNewPickem, PickGameButtonNew);

void PickAndAddWildsToReelsNewPickem::describe(Description<PickAndAddWildsToReelsNewPickem>& type)
{
    type.field("addWildsLabel", &PickAndAddWildsToReelsNewPickem::addWildsLabel)
        .field("lastWildLabel", &PickAndAddWildsToReelsNewPickem::lastWildLabel);
}

} // namespace casino
