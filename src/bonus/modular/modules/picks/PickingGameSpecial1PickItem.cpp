/*
 * Registers a component that adds only its type to the base accessor.
 */
#include "bonus/modular/modules/picks/PickingGameSpecial1PickItem.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameSpecial1PickItem, PickingGameBasePickItemAccessor);

} // namespace casino
