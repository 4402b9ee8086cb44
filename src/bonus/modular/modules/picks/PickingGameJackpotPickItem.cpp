/*
 * Registers a component that adds only its type to the base accessor.
 */
#include "bonus/modular/modules/picks/PickingGameJackpotPickItem.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameJackpotPickItem, PickingGameBasePickItemAccessor);

} // namespace casino
