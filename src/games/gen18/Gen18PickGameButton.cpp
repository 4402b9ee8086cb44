/*
 * Registers the portal button and names its six object lists for templates, three for the
 * challenge and three for the free spins.
 */
#include "games/gen18/Gen18PickGameButton.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen18PickGameButton, PickGameButton);

void Gen18PickGameButton::describe(Description<Gen18PickGameButton>& type)
{
    using B = Gen18PickGameButton;
    // A picked button shows its activate list, an unpicked one its grey list; the deactivate list
    // is hidden in both cases.
    type.field("challengeObjectsToActivate", &B::challengeObjectsToActivate)
        .field("challengeObjectsToDeactivate", &B::challengeObjectsToDeactivate)
        .field("challengeObjectsGrey", &B::challengeObjectsGrey)
        .field("freespinObjectsToActivate", &B::freespinObjectsToActivate)
        .field("freespinObjectsToDeactivate", &B::freespinObjectsToDeactivate)
        .field("freespinObjectsGrey", &B::freespinObjectsGrey);
}

} // namespace casino
