#include "games/gen05/Gen05Portal.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen05Portal, BonusGameChoicePortal);

void Gen05Portal::describe(Description<Gen05Portal>& type)
{
    // The plane is the portal's traveller.
    type.field("planeTransition", &Gen05Portal::transitionObj);
}

} // namespace casino
